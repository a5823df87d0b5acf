#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Slot.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// Two buttons, to sell the grown fish or all, for a host that does the selling.
class View_SaleAllFish : public IViewInner {
public:
    void SetCallBack(Action SaleMaxCall, Action SaleAllCall);

private:
    Slot<OnclickEnhance> AllMaxFish{this, "AllMaxFish"};
    Slot<OnclickEnhance> AllFish{this, "AllFish"};
};

}  // namespace nv
