#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Label.h"
#include "game/aquarium/widgets/View_FishValue.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// When and where a fish of the tank being viewed was caught and how it gains, with buttons to move or sell
// it.
class View_FishInfor : public IViewInner {
public:
    void Init(int slot, bool bCash, int nCurMoney);
    void UpdateIt(bool bCash, int nCurMoney) { m_value->UpdateIt(bCash, nCurMoney); }
    // Both get the slot.
    void SetBtnClickCall(Callback<int> MoveCall, Callback<int> SaleCall);

private:
    Slot<Label> m_date{this, "date"};
    Slot<Label> m_place{this, "place"};
    Slot<Label> m_gain{this, "gain"};
    Slot<View_FishValue> m_value{this, "View_FishValue"};
    Slot<OnclickEnhance> TabPosBtn{this, "move"};
    Slot<OnclickEnhance> SaleBtn{this, "sell"};

    int m_nIndex = 0;
};

}  // namespace nv
