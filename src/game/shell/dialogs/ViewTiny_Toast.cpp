/*
 * Opens a notice at a fixed height with a sound, fades it in and out in one routine, and lets that
 * routine close it.
 */
#include "game/shell/dialogs/ViewTiny_Toast.h"

#include "game/foundation/WexoUtil.h"
#include "game/presentation/VoiceCtrl_UI.h"

namespace nv {
namespace {

constexpr float kHeight = 350;

}  // namespace

NV_COMPONENT(ViewTiny_Toast);

void ViewTiny_Toast::Show(std::string_view content) {
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    GetNode().SetLocalY(kHeight);
    WexoUtil::SetText(m_label, content);
    // Ends the fade of an earlier Show, whose Out would otherwise close the newer notice too soon.
    StopAllRoutines();
    StartRoutine(FadeInAndOut());
}

Routine ViewTiny_Toast::FadeInAndOut() {
    m_AlphaIn->PlayForward();
    co_await *m_AlphaIn;
    m_AlphaIn->PlayReverse();
    co_await Seconds(m_AlphaIn->duration);
    Out();
}

void ViewTiny_Toast::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

}  // namespace nv
