#include "game/shop/windows/ViewTiny_ShopKeyToSell.h"

#include "engine/core/NotYet.h"
#include "game/shell/framework/UI_ViewPool.h"

namespace nv {

NV_COMPONENT(ViewTiny_ShopKeyToSell);

Ref<ViewTiny_ShopKeyToSell> ViewTiny_ShopKeyToSell::Instantiate() {
    return UI_ViewPool::GiveTinyUI_OnceUse("ViewTiny_KeyToSell").As<ViewTiny_ShopKeyToSell>();
}

void ViewTiny_ShopKeyToSell::SetTitleName(std::string_view) {
    NotYet("ViewTiny_ShopKeyToSell::SetTitleName");
}

void ViewTiny_ShopKeyToSell::SetContentsText(std::string_view) {
    NotYet("ViewTiny_ShopKeyToSell::SetContentsText");
}

void ViewTiny_ShopKeyToSell::SetGoldPrice(int) {
    NotYet("ViewTiny_ShopKeyToSell::SetGoldPrice");
}

void ViewTiny_ShopKeyToSell::Show() {
    NotYet("ViewTiny_ShopKeyToSell::Show");
    ActJudge(ButtonType::Close);
}

void ViewTiny_ShopKeyToSell::CloseAct() {
    NotYet("ViewTiny_ShopKeyToSell::CloseAct");
    ActHide(this);
    Suicide();
}

}  // namespace nv
