#include "game/shop/windows/ViewTiny_ShopBuy.h"

#include "engine/core/NotYet.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

NV_COMPONENT(ViewTiny_ShopBuy);

Ref<ViewTiny_ShopBuy> ViewTiny_ShopBuy::Instantiate() {
    return SingleView<ViewTiny_ShopBuy>::New();
}

void ViewTiny_ShopBuy::SetTitleName(std::string_view) {
    NotYet("ViewTiny_ShopBuy::SetTitleName");
}

void ViewTiny_ShopBuy::SetIcon(std::string) {
    NotYet("ViewTiny_ShopBuy::SetIcon");
}

void ViewTiny_ShopBuy::SetGrade(int) {
    NotYet("ViewTiny_ShopBuy::SetGrade");
}

void ViewTiny_ShopBuy::SetItemCount(std::string) {
    NotYet("ViewTiny_ShopBuy::SetItemCount");
}

void ViewTiny_ShopBuy::SetContentsText(std::string_view) {
    NotYet("ViewTiny_ShopBuy::SetContentsText");
}

void ViewTiny_ShopBuy::WeXo_RepairContentsText(std::string_view, std::string_view, std::string_view,
                                               std::string_view) {
    NotYet("ViewTiny_ShopBuy::WeXo_RepairContentsText");
}

void ViewTiny_ShopBuy::SetGoldPrice(int) {
    NotYet("ViewTiny_ShopBuy::SetGoldPrice");
}

void ViewTiny_ShopBuy::SetCashPrice(int) {
    NotYet("ViewTiny_ShopBuy::SetCashPrice");
}

void ViewTiny_ShopBuy::SetButtonNormal(std::string_view) {
    NotYet("ViewTiny_ShopBuy::SetButtonNormal");
}

void ViewTiny_ShopBuy::BtnGroupType(BtnTypeWithGroup) {
    NotYet("ViewTiny_ShopBuy::BtnGroupType");
}

void ViewTiny_ShopBuy::SetQuestMark(int) {
    NotYet("ViewTiny_ShopBuy::SetQuestMark");
}

void ViewTiny_ShopBuy::AskToSell(int) {
    NotYet("ViewTiny_ShopBuy::AskToSell");
}

void ViewTiny_ShopBuy::AskToUse(float) {
    NotYet("ViewTiny_ShopBuy::AskToUse");
}

void ViewTiny_ShopBuy::Show() {
    NotYet("ViewTiny_ShopBuy::Show");
    ActJudge(ButtonType::Close);
}

void ViewTiny_ShopBuy::CloseAct() {
    NotYet("ViewTiny_ShopBuy::CloseAct");
    ActHide(this);
    Suicide();
}

}  // namespace nv
