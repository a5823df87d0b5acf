/*
 * Opens a greeting after a short delay and, once it is confirmed, moves the player on to the blue
 * hand. ShowTutComplete binds the button at once and leaves Show to a timer. Confirm closes
 * through Out, whose callback therefore runs before the hand appears and while m_bFirstInGame is
 * still unchanged.
 */
#include "game/tutorial/windows/ViewTiny_huanying.h"

#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/tutorial/WeXo_LeadTutorial.h"

namespace nv {
namespace {

constexpr int kDepth = 420;
constexpr float kShowDelay = 0.5f;

}  // namespace

NV_COMPONENT(ViewTiny_huanying);

void ViewTiny_huanying::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void ViewTiny_huanying::Show() {
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, [this] { mPanel->SetDepth(kDepth); }));
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_huanying::ShowTutComplete() {
    After(kShowDelay, Bind(this, &ViewTiny_huanying::Show));
    m_btnSure->onClick.Set(this, &ViewTiny_huanying::Confirm);
}

void ViewTiny_huanying::Confirm() {
    Out();
    // The window may be on its way out by now, so what follows uses only shared objects, not its
    // members.
    WeXo_LeadTutorial::Instance()->ShowBlueHand(true);
    UserInfo::UserData().m_bFirstInGame = false;
}

void ViewTiny_huanying::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
    m_TutComplete();
}

}  // namespace nv
