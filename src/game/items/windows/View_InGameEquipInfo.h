#pragma once

#include <cstdint>

#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv {

class Label;
class OnclickEnhance;

// A popup with the four pieces in use, in which one of them can be repaired or stocked up. Changing and
// upgrading are left to its opener. Nothing opens it at present.
class View_InGameEquipInfo : public IView_Tiny {
public:
    void Init(int64_t nItemUID) { m_nItemUID = nItemUID; }
    void Show(BagViewItemType type);
    void switchEquip(BagViewItemType type);
    void UpdateUI();

    Action m_delegateEquipChange;
    Action m_delegateUpdateUI;  // at every refresh
    Action m_delegateUpgradeGuide;

private:
    void OnCreate() override;
    void SetEquipInfo();
    void switchBtn(bool bCanbuy);
    void setRodReelAttr();
    void setPackAttr();
    void setBuyNum();

    void CloseAfter(Action hook);
    void OnBuyMore();
    void SendBuyPacket(Ref<ViewTiny_ShopBuy> viewBuy, bool withGold);
    void OnRepair();
    void SendRepair(Ref<ViewTiny_ShopBuy> viewBuy);

    Slots<ViewItem_CommonItem> m_row{this, "m_row"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnEquipChange{this, "m_btnEquipChange"};
    Slot<OnclickEnhance> m_btnBuyMore{this, "m_btnBuyMore"};
    Slot<OnclickEnhance> m_btnRepair{this, "m_btnRepair"};
    Slot<OnclickEnhance> m_btnUpgrade{this, "m_btnUpgrade"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slots<Label> m_lblLines{this, "m_lblLines"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slots<Label> m_lblOptionArr{this, "m_lblOptionArr"};
    int64_t m_nItemUID = 0;
    StoreBaseItem m_data;
};

}  // namespace nv
