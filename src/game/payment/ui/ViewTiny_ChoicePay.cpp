#include "game/payment/ui/ViewTiny_ChoicePay.h"

#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizePic.h"

namespace nv {

NV_COMPONENT(ViewTiny_ChoicePay);

namespace {

constexpr float kOpen = 0.2f;
constexpr float kClose = 0.1f;

}  // namespace

void ViewTiny_ChoicePay::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnClose->onClick.Set(this, &ViewTiny_ChoicePay::Choose, static_cast<int>(Cancelled));
    m_btnAlipay->onClick.Set(this, &ViewTiny_ChoicePay::Choose, static_cast<int>(Alipay));
    m_btnWeixinPay->onClick.Set(this, &ViewTiny_ChoicePay::Choose, static_cast<int>(WeChat));
    for (const Ref<Sprite>& picture : m_arrLocalizeSpr)
        LocalizePic::SelectAtlas(picture, LocalizeAtlasType::Atlas_B);
}

void ViewTiny_ChoicePay::ShowIt(Callback<int> callback) {
    ActJudge = std::move(callback);
    ViewEffectCtrl::Show_TinyA1(this, {}, kOpen);
}

void ViewTiny_ChoicePay::CloseIt() {
    ViewEffectCtrl::Close_TinyA1(this, {}, kClose);
}

void ViewTiny_ChoicePay::Choose(int answer) {
    ActJudge(answer);
    CloseIt();
}

void ViewTiny_ChoicePay::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_ChoicePay::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

}  // namespace nv
