/*
 * Runs one popup in several forms that differ in their text and in what the button does.
 * ShowWelcome and ShowProtect3End each call Show and then set both. All closings pass through Out,
 * which also lifts the blur that only the welcome puts on.
 */
#include "game/tutorial/windows/ViewTiny_TutComplete.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/CameraSub.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr int kDepth = 420;
constexpr int kRewardGold = 10000;
constexpr int kRewardJewels = 10;
constexpr const char* kRewardReason = "教学完成";

}  // namespace

NV_COMPONENT(ViewTiny_TutComplete);

void ViewTiny_TutComplete::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
}

void ViewTiny_TutComplete::Show() {
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, [this] { mPanel->SetDepth(kDepth); }));
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_TutComplete::ShowWelcome() {
    Show();
    CameraSub::SetFailedBlur(true);
    m_lblText->SetKey("Reel_teaching_00");
    m_btnSure->onClick.Set(this, &ViewTiny_TutComplete::OnWelcomeConfirmed);
}

void ViewTiny_TutComplete::OnWelcomeConfirmed() {
    if (Index == 0) m_lblText->SetKey("Reel_teaching_01");
    // The first press finds Index 0, changes the text and leaves 1; the second finds 1 and closes.
    // Later presses find 2 or more and do nothing, so Welcome runs once.
    if (Index++ == 1) Welcome();
}

void ViewTiny_TutComplete::Welcome() {
    if (UISceneManager::IsInGame()) PreStart::FirstGuide = false;
    Out();
}

void ViewTiny_TutComplete::ShowProtect3End() {
    Show();
    m_lblText->SetKey("_Tut_ProEnd");
    m_btnSure->onClick.Set(this, &ViewTiny_TutComplete::Protect3End);
}

void ViewTiny_TutComplete::TutComplete() {
    MsgManager::AddGold(kRewardReason, kRewardGold);
    MsgManager::AddJewel(kRewardReason, kRewardJewels);
    UserInfo::SaveNow("tutcomplete");
    // Reports the same constants that were added above, after the save, so the amounts cannot
    // drift apart.
    GoUtil::Money(kRewardGold, kRewardJewels, "TutComplete");
    Out();
}

// The button stays hidden for 1.5 s in all: 1 s before the fade starts and 0.5 s for it to play.
Routine ViewTiny_TutComplete::wait() {
    m_btnSure->GetNode().SetActive(false);
    co_await Seconds(1);
    mainWidget->PlayForward();
    co_await Seconds(0.5f);
    m_btnSure->GetNode().SetActive(true);
}

void ViewTiny_TutComplete::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    CameraSub::SetFailedBlur(false);
    // Runs before the base closes the popup, so the callback must not count on its being gone.
    m_TutComplete();
    IView_Tiny::Out();
}

}  // namespace nv
