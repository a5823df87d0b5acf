/*
 * Holds the game clock at 0 while the player decides how to go on. Show stops the clock, and the
 * ways out all pass through Close, which starts it again and lets the window shrink away. Letting
 * the fish go and going home ask a question first, and their handlers run only on a yes. Each of
 * these closes the window before it changes the state or the scene.
 */
#include "game/fishing_ui/windows/ViewTiny_GamePause.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kQuestionFontSize = 30;

}  // namespace

NV_COMPONENT(ViewTiny_GamePause);

void ViewTiny_GamePause::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnContinue->onClick.Set(this, &ViewTiny_GamePause::Close);
    // Bind only prepares the call. The handler waits inside the question's dialog until the player
    // confirms.
    m_btnStop->onClick.Set(this, [this] { AskFirst(Bind(this, &ViewTiny_GamePause::_StopClick)); });
    m_btnReturnMain->onClick.Set(this,
                                 [this] { AskFirst(Bind(this, &ViewTiny_GamePause::_ReturnMainClick)); });
}

void ViewTiny_GamePause::Show() {
    Time::SetScale(0);
    ViewEffectCtrl::Show_TinyPause(this);
}

void ViewTiny_GamePause::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Pause);
}

void ViewTiny_GamePause::OnTinyEscape() {
    Close();
    Out();
}

void ViewTiny_GamePause::CloseAfterTheFight() {
    // There may be no pause window at all, which the null check covers. A window already on its
    // way out is left alone, or its sound and its shrinking would start twice.
    const Ref<ViewTiny_GamePause> pause = SingleView<ViewTiny_GamePause>::Existing();
    if (pause && !pause->m_isClosing) pause->Close();
}

void ViewTiny_GamePause::Close() {
    m_isClosing = true;
    // The clock starts before the window has shrunk, so the game already runs on behind it for the
    // last 0.2 s.
    Time::SetScale(1);
    UI_InGame::Instance()->m_tmReelCtrl->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    StartRoutine(WaitForTimeGo());
}

Routine ViewTiny_GamePause::WaitForTimeGo() {
    // A click during the shrinking could otherwise close the window again or open a question over
    // it.
    for (OnclickEnhance* button : {&*m_btnContinue, &*m_btnStop, &*m_btnReturnMain})
        button->SetIsEnabled(false);
    // A lesson may stop the game again before the window has gone.
    co_await TweenScale(m_frame, 0.01f, kShrinkSeconds).SetEase(Ease::InCubic).InRealTime();
    ViewEffectCtrl::Close_TinyPause(this);
}

void ViewTiny_GamePause::_StopClick() {
    // Close comes first so that the clock is running when the new state begins.
    Close();
    InGameStateCtrl::SETCurrent(STATE_INGAME::LineBreaking);
}

void ViewTiny_GamePause::_ReturnMainClick() {
    Close();
    ViewInner_CommonTop::Instance()->SwitchTopBar(true, true);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    // Going home also ends a challenge, if one was on.
    TUI_WorldSphere::sm_bChallenge = false;
}

void ViewTiny_GamePause::AskFirst(Action act) {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    // A challenge's fish would float over the question.
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    dialog->PauseShow();
    SetCommonInfo(dialog, std::move(act));
}

void ViewTiny_GamePause::SetCommonInfo(Ref<ViewTiny_Common> view, Action act) {
    view->TitleText("提示");
    view->ContentText("_Pause_FishRunAway");
    view->m_lblContent->SetFontSize(kQuestionFontSize);
    // The shared dialog carries more buttons than this question needs. Two are hidden and the aqua
    // pair is shown, so that the answer is either confirm or cancel.
    view->m_btnA->GetNode().SetActive(false);
    view->m_btnClose->GetNode().SetActive(false);
    view->m_btnAquaA->GetNode().SetActive(true);
    view->m_btnAquaB->GetNode().SetActive(true);
    view->AquaBtnLeftText("_Confirm");
    view->AquaBtnRightText("_Cancel");
    // Hides the dialog and does nothing else, so the game stays paused.
    view->ActJudge1 = [](Ref<ViewTiny_Common> self, bool) { self->Hide(true); };
    // The action is moved into the lambda, since the caller's copy ends long before the player
    // answers.
    view->ActAquaJudge = [act = std::move(act)](Ref<ViewTiny_Common> self) {
        // The question is hidden before the action runs, because the action may change the scene.
        self->Hide(true);
        act();
    };
}

}  // namespace nv
