#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Slot.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// One button, whose tap does what its host asks.
class View_AquaSwitch : public IViewInner {
public:
    // Replaces what a tap did before. An empty action makes the tap do nothing.
    void SetClickCallBack(Action ClickCall);

private:
    Slot<OnclickEnhance> m_objBtn{this, "btnClose"};
};

}  // namespace nv
