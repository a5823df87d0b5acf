#pragma once

#include <string>
#include <string_view>

#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/shop/windows/ShopDialog.h"

namespace nv {

// Asks about one item: whether to buy, repair, sell, use or equip it.
class ViewTiny_ShopBuy : public ShopDialog {
public:
    static inline Ref<ViewTiny_ShopBuy> Instance;  // the one created last
    static Ref<ViewTiny_ShopBuy> Instantiate();    // a new one, with all its texts empty

    void SetIcon(std::string icon);
    void SetGrade(int grade);
    void SetItemCount(std::string text);
    // Each is a key, or a text that is ready to show.
    void WeXo_RepairContentsText(std::string_view equip, std::string_view prompt1, std::string_view prompt2,
                                 std::string_view durability);
    // Each shows its button.
    void SetGoldPrice(int price);
    void SetCashPrice(int price);
    void SetButtonNormal(std::string_view text);
    void BtnGroupType(BtnTypeWithGroup group);
    void SetQuestMark(int mark);
    // The questions of a sale and of a use, each with its block. The gold button confirms.
    void AskToSell(int gold);
    void AskToUse(float energy);

    Callback<Ref<ViewTiny_ShopBuy>> ActHide;

private:
    void OnCreate() override;
    void NotifyHide() override { ActHide(this); }
    void Ask(std::string_view question, std::string_view confirmation);
    void WeXo_OriginalText();
    void OnDecline();
    void OnGold();
    void OnCash();
    void OnNormal();

    Slot<ViewItem_CommonItem> m_face{this, "m_face"};
    Slot<Label> m_lblCount{this, "m_lblCount"};
    Slot<Node> m_goRepairObj{this, "m_goRepairObj"};
    Slots<Label> m_repairLabels{this, "m_repairLabels"};
    Slot<OnclickEnhance> m_btnBuyCash{this, "m_btnBuyCash"};
    Slot<OnclickEnhance> m_btnNormal{this, "m_btnNormal"};
    Slot<Node> m_goSellObj{this, "m_goSellObj"};
    Slot<Label> m_lblSellPrice{this, "m_lblSellPrice"};
    Slot<Node> m_goUserObj{this, "m_goUserObj"};
    Slot<Label> m_lblSellPriceuser{this, "m_lblSellPriceuser"};
    Ref<Node> m_goRenwuMark;
    std::string m_icon;
    int m_iGrade = 1;
};

}  // namespace nv
