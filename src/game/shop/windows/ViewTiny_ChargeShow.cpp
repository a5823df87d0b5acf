/*
 * Shows a brief notice: Show puts up either text or a picture and restarts the count, OnUpdate
 * adds up frame time, and GoOut closes the notice once more than two seconds have passed.
 */
#include "game/shop/windows/ViewTiny_ChargeShow.h"

#include <utility>

#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"

namespace nv {

NV_COMPONENT(ViewTiny_ChargeShow);

namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void ViewTiny_ChargeShow::Show(std::string LabelText, bool bText) {
    _waitToClose = 0;
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    m_objCenter->SetActive(!bText);
    m_lblNetTitle->GetNode().SetActive(bText);
    m_lblNetTitle->SetText(std::move(LabelText));
}

void ViewTiny_ChargeShow::OnUpdate() {
    _waitToClose += Time::Delta();
    if (_waitToClose > kSecondsShown) GoOut();
}

void ViewTiny_ChargeShow::GoOut() {
    // With the count back at zero, the next frame does not call GoOut a second time.
    _waitToClose = 0;
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
