#pragma once

#include "game/items/BagDetailEvent.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

class Label;
class OnclickEnhance;
class ViewInner_ItemInfo;

// The panel that opens under a row of the bag or the shop. It compares the item with what the player wears
// and shows the buttons that fit. The bag window carries their actions out.
class ViewInner_BagItemInfo : public IViewInner {
public:
    static inline Ref<ViewInner_BagItemInfo> Instance;  // the one created last

    void In() override;
    void UpdateUI();
    void RefreshPropOption();
    // Also for the dialogs, as they close: the offer of a quest may have ended meanwhile.
    void ShowPriceOnBuyButtons();
    void Close() { PostBagDetailEvent(BagDetailEvent::Close, m_data); }

    StoreItemPtr m_data;
    BagViewType m_viewType = BagViewType::Bag;
    Callback<Ref<ViewInner_BagItemInfo>> ActAskMark;  // after every update

    Slot<OnclickEnhance> m_btnBuyCash{this, "m_btnBuyCash"};
    Slot<OnclickEnhance> m_btnBuyGold{this, "m_btnBuyGold"};
    Ref<OnclickEnhance> m_btnUpgrade;
    Ref<OnclickEnhance> m_btnPropBap;  // the refit

private:
    void OnCreate() override;
    void GiveInnerInfo();
    void RollMissingOptions();
    void ShowComparison();
    void ShowUpgradeAndRefit();
    void ShowSellAndRepair();
    void ShowBuyMore();
    void ShowBuyButtons();

    void Post(BagDetailEvent event);
    void OnBuyCash();
    void OnBuyGold();
    void OnSell();
    void OnGoChest();

    Slot<Node> m_goContainerViewInner{this, "m_goContainerViewInner"};
    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<OnclickEnhance> m_btnBuyMore{this, "m_btnBuyMore"};
    Slot<OnclickEnhance> m_btnSell{this, "m_btnSell"};
    Slot<OnclickEnhance> m_btnGoChest{this, "m_btnGoChest"};
    Slots<Label> m_lblRodOptionArr{this, "m_lblRodOptionArr"};
    Ref<ViewInner_ItemInfo> m_viewInnerInfo;
};

}  // namespace nv
