/*
 * Opens and closes the popup through ViewEffectCtrl's A1 effect, with a sound as it goes in and
 * another as it goes out.
 */
#include "game/shop/windows/ViewTiny_CouponOptionDesc.h"

#include <utility>

#include "game/foundation/WexoUtil.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {

NV_COMPONENT(ViewTiny_CouponOptionDesc);

void ViewTiny_CouponOptionDesc::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // Only the default text: whatever is written into the label after this replaces it.
    WexoUtil::SetText(m_lblMainDesc, "_Describe_Deduction", true, true);
    m_btnSure->onClick.Set(this, &ViewTiny_CouponOptionDesc::OnSure);
}

void ViewTiny_CouponOptionDesc::Open() {
    ViewEffectCtrl::Show_TinyA1(this);
}

void ViewTiny_CouponOptionDesc::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_CouponOptionDesc::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_CouponOptionDesc::Close(Action afterwards) {
    // The hook runs before the closing effect is started; `afterwards` is handed on to the effect.
    m_actHide();
    ViewEffectCtrl::Close_TinyA1(this, std::move(afterwards));
}

}  // namespace nv
