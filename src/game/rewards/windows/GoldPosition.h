#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A coin or a jewel that scatters, flies to its counter in the top bar and makes it pulse.
// The templates are "GoldJewel/Gold" and "GoldJewel/Cash".
class GoldPosition : public Component {
public:
    // Before its first frame.
    void Init(bool isCash) { bCash = isCash; }

private:
    void OnStart() override { StartRoutine(anim()); }
    Routine anim();

    bool bCash = false;
};

}  // namespace nv
