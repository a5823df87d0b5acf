#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The base of the rod's, the lure's, the line's and the fish's controller. Each has an Init with
// arguments of its own, which the core calls right after GameElementCtrl::AddOnce.
class ElementCtrl : public Component {
protected:
    void OnDestroy() override;  // an override must call it
};

}  // namespace nv
