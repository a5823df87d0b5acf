#pragma once

#include <string>
#include <string_view>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Asks about one item: whether to buy, repair, sell, use or equip it. It only reports the button that was
// pressed; its opener trades, and closes it.
class ViewTiny_ShopBuy : public IView_Tiny {
public:
    enum class ButtonType { UseCash, UseGold, Normal, Close };
    enum class BtnTypeWithGroup { OnlyGold, OnlyCash, Between };

    static inline Ref<ViewTiny_ShopBuy> Instance;
    static Ref<ViewTiny_ShopBuy> Instantiate();  // a new one, with all its texts empty

    // The texts are keys, or texts that are ready to show.
    void SetTitleName(std::string_view text);
    void SetIcon(std::string icon);
    void SetGrade(int grade);
    void SetItemCount(std::string text);
    void SetContentsText(std::string_view text);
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

    void Show();
    void CloseAct();

    Callback<Ref<ViewTiny_ShopBuy>> ActHide;
    Callback<ButtonType> ActJudge;
};

}  // namespace nv
