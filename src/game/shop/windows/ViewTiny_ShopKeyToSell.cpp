/*
 * Asks for a yes or no to a sale's total: the close and cancel buttons report the same refusal,
 * and the gold button accepts.
 */
#include "game/shop/windows/ViewTiny_ShopKeyToSell.h"

#include "engine/core/Format.h"
#include "game/shell/framework/UI_ViewPool.h"

namespace nv {

NV_COMPONENT(ViewTiny_ShopKeyToSell);

Ref<ViewTiny_ShopKeyToSell> ViewTiny_ShopKeyToSell::Instantiate() {
    // The pool's name for this view differs from the class name.
    return UI_ViewPool::GiveTinyUI_OnceUse("ViewTiny_KeyToSell").As<ViewTiny_ShopKeyToSell>();
}

void ViewTiny_ShopKeyToSell::OnCreate() {
    ShopDialog::OnCreate();
    const auto decline = [this] { ActJudge(ButtonType::Close); };
    m_btnClose->onClick.Set(this, decline);
    m_btnFalse->onClick.Set(this, decline);
    m_btnBuyGold->onClick.Set(this, [this] { Accept(ButtonType::UseGold); });
}

void ViewTiny_ShopKeyToSell::SetGoldPrice(int total) {
    m_btnBuyGold->GetNode().SetActive(true);
    m_lblGoldPrice->SetText(Format("{0:n0}", total));
}

void ViewTiny_ShopKeyToSell::BtnGroupType(BtnTypeWithGroup group) {
    // Any other group leaves the button where it stands.
    if (group == BtnTypeWithGroup::Between) m_btnBuyGold->GetNode().SetLocalX(kPairedButtonX);
}

}  // namespace nv
