#pragma once

#include <string>
#include <utility>

#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewInner_ItemInfoSimple.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Label;
class OnclickEnhance;

// The popup for looking at one item: a drop, a prize, a part of a gift pack. Fill it with Init, before or
// after it is opened by In or Open. It is destroyed when it closes.
class ViewTiny_ItemShow : public IView_Tiny {
public:
    // `iCount1` is the amount, if it is positive; with `iCount2`, a range. For a coupon `strItemAttr` is its
    // discount. `setpanel` lifts the popup above all others.
    void Init(std::string strItemID, int iCount1, int iCount2, std::string strItemAttr, ItemShow viewType,
              bool setpanel = false);
    void ShowN1(std::string strItemID) { Init(std::move(strItemID), -1, -1, "", ItemShow::Shop); }
    void SetSureEnabled(bool enabled);
    void SetSureCaption(std::string_view key);
    // Whether the confirm button closed it, not the close button or the back key.
    bool Confirmed() const { return m_confirmed; }

    void Open(Action act = {});  // animated, and above all other popups; `act` runs at once
    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    Callback<Ref<ViewTiny_ItemShow>> ActJudge;  // when it is confirmed or closed
    Action m_actHide;                           // as it goes out, for whatever reason

private:
    void OnCreate() override;
    void OnJudge();
    void DescribeItem(ItemShow viewType);
    void DescribeOwnedItem();
    void DescribeNewYearPrize();
    void AppendMysteries();
    void ChestManager(ItemShow viewType);

    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> m_lblItemName{this, "m_lblItemName"};
    Slot<Label> m_lblChestDesc{this, "m_lblChestDesc"};
    Slot<OnclickEnhance> m_btnSure{this, "m_btnSure"};
    bool m_confirmed = false;
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<ViewInner_ItemInfoSimple> m_viewItemInfo{this, "m_viewItemInfo"};
    StoreBaseItem m_data;
};

}  // namespace nv
