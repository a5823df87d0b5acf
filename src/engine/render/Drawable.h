#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace nv {

// A component that draws while it is enabled. A class that overrides the enable hooks calls these too.
class Drawable : public Component {
public:
    // Called for each camera that sees the node's layer, and only in frames that are drawn: it must
    // change nothing that the game can read.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override { LiveList<Drawable>::Add(*this); }
    void OnDisable() override { LiveList<Drawable>::Remove(*this); }
};

}  // namespace nv
