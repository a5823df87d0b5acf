#pragma once

#include "game/items/BagDetailEvent.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IViewItem.h"

namespace nv {

class Label;
class OnclickEnhance;
class Sprite;

// One row of the bag or of the shop: an owned item, an item on sale, or a free slot. Each list has a template
// of its own, which fills only the slots that it needs.
class ViewItem_Store : public IViewItem {
public:
    using Handler = Callback<Ref<ViewItem_Store>>;

    // `actMark` is asked for quest marks at every redraw.
    void Set(StoreItemPtr data, Handler actJudge, Handler actMark);
    void UpdateOnce();
    // Of a shop cell, without the quest's offer.
    void ShowPrices();

    // For selling several items at once.
    void _SetChooseBtnState(bool shown);
    void ShowEquipButton(bool shown);
    bool isChoose = false;

    StoreItemPtr m_data;
    OptionalSlot<OnclickEnhance> m_btnEquip{this, "m_btnEquip"};

private:
    void OnCreate() override;
    void OnTap();
    void _EquipIt();
    void _SetDuiState(bool chosen);
    void _TryClearMark();

    void _RefreshOfBag();
    void _RefreshOfShop();
    void SetBaseAttr();
    void SetCount();
    void MarkOnEquip();
    void SetBuySlot();
    void SetCost();
    void SetCheckFromChest();

    Slot<ViewItem_CommonItem> m_face{this, "face"};
    Slot<Label> m_name{this, "m_name"};
    Slot<Label> m_duration{this, "m_duration"};

    // The bag's.
    OptionalSlot<Node> m_new{this, "m_new"};
    OptionalSlot<Label> m_lblFreeSlot{this, "m_lblFreeSlot"};
    OptionalSlot<Node> m_bgOnBuySlot{this, "m_bgOnBuySlot"};
    OptionalSlot<Label> m_lblBuySlot{this, "m_lblBuySlot"};
    OptionalSlot<OnclickEnhance> m_btnChoose{this, "m_btnChoose"};
    OptionalSlot<Node> m_tDui{this, "m_tDui"};  // the tick

    // The shop's.
    OptionalSlot<Node> m_bgOnLock{this, "m_bgOnLock"};
    OptionalSlot<Label> m_lblLockLevel{this, "m_lblLockLevel"};
    OptionalSlot<Node> m_goCost1{this, "m_goCost1"};
    OptionalSlot<Label> m_lblCost1_Price{this, "m_lblCost1_Price"};
    OptionalSlot<Sprite> m_sprCost1_Icon{this, "m_sprCost1_Icon"};
    OptionalSlot<Node> m_sprCost1_LockIcon{this, "m_sprCost1_LockIcon"};
    OptionalSlot<Node> m_goCost2{this, "m_goCost2"};
    OptionalSlot<Label> m_lblCost2_Price{this, "m_lblCost2_Price"};

    Handler ActJudge;
    Handler ActMark;
    bool m_etcLocked = false;
    bool m_hasEquipAction = false;
};

}  // namespace nv
