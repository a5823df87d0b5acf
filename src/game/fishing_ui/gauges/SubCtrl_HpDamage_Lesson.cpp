/*
 * Runs the fish-strength lesson of the first catch as a small state machine on m_eNewTutHPStyle.
 * HPTutCtrl arms it and starts FishBait, which sets newTutUpdate once its opening hint is up;
 * until then NewTut_Nil does nothing. StepLesson, called from OnUpdate, either looks for the next
 * comment to make or waits for the current one to end. The reel's state and TargetFishInfo's
 * strength decide which comment comes up.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/player/UserInfo.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

constexpr float kOpeningDelay = 0.5f;
constexpr float kOpeningHintSeconds = 1;
constexpr float kReadingSeconds = 1.5f;
constexpr float kFadeSeconds = 0.4f;

// Shares of the fish's strength.
constexpr float kHalfSpent = 0.5f;
constexpr float kNearlySpent = 0.05f;

constexpr int kIdleFramesBeforeHint = 2;
constexpr int kIdleFramesBeforeUrging = 4;

bool IsLessonCatch() {
    return UserInfo::PlayData().CatchCnt_EqualCtrl(0);
}

ViewInGame_MainCtrl& Reel() {
    return *InGameUICtrl::GetCtrl_Main();
}

}  // namespace

void SubCtrl_HpDamage::HideLesson() {
    m_wHPWidget->GetNode().SetActive(false);
    m_lblHPDesc->GetNode().SetActive(false);
    m_sprHPBG->GetNode().SetActive(false);
    m_sprHPArrow->GetNode().SetActive(false);
    m_hpTeaching->GetNode().SetActive(false);
    m_sprhpLignt->SetActive(false);
}

void SubCtrl_HpDamage::HPTutCtrl() {
    if (!IsLessonCatch()) return;
    Tut_Switch::sm_bTutHP = true;
    m_lesson.Begin();
    m_eNewTutHPStyle = NEWTUT_HP::Nil;
    m_wHPWidget->SetAlpha(0);
    StartRoutine(FishBait());
}

// Stops the game until the player holds the reel.
Routine SubCtrl_HpDamage::FishBait() {
    m_colliderHint->SetActive(true);
    co_await Seconds(kOpeningDelay);
    Reel().Nooperation("Coilingwheel_teaching");
    m_colliderHint->SetActive(false);
    if (!Reel().m_bReelBtnDn) Time::SetScale(0);
    m_lesson.newTutUpdate = true;
    co_await Seconds(kOpeningHintSeconds);
    Time::SetScale(1);
    Reel().ClosemHintTextBg();
}

// Nil means that no comment is up, so NewTut_Nil may choose one. In the other states this waits
// for the comment to end, then returns to Nil.
void SubCtrl_HpDamage::StepLesson() {
    if (!IsLessonCatch() || !Tut_Switch::sm_bTutHP) return;
    m_lineNum->SetActive(false);
    if (m_eNewTutHPStyle == NEWTUT_HP::Nil) return NewTut_Nil();

    if (m_eNewTutHPStyle == NEWTUT_HP::NewTutPressHP) m_lesson.ForgetPress();
    CtrlNoop();
    if (!m_lesson.HasCommentEnded()) return;
    StartRoutine(m_lesson.KeepQuiet(m_wHPWidget));
    m_eNewTutHPStyle = NEWTUT_HP::Nil;
}

void SubCtrl_HpDamage::NewTut_Nil() {
    if (!m_lesson.newTutUpdate) return;
    const bool isHeld = Reel().m_bReelBtnDn;
    const float strength = TargetFishInfo::m_fCurHP;
    const float full = TargetFishInfo::m_fHP;

    // These checks are not exclusive, and the last that passes sets the state. With a full
    // strength of 200, the half comment starts at 100 and the low one below 10, where both
    // conditions hold.
    if (m_lesson.HasPressSettled(isHeld && strength < full))
        Comment(NEWTUT_HP::NewTutPressHP, "New_Health_teachingtip_01");
    if (isHeld && strength <= full * kHalfSpent) Comment(NEWTUT_HP::NewTutHP, "New_Health_teachingtip_04");
    if (isHeld && strength < full * kNearlySpent)
        Comment(NEWTUT_HP::NewTutHPLow, "New_Health_teachingtip_05");
    CtrlNoop();
    // Lifts the stop that FishBait may have set, as soon as the reel is held.
    if (isHeld) Time::SetScale(1);
}

void SubCtrl_HpDamage::Comment(NEWTUT_HP step, std::string key) {
    StartRoutine(TutTeaching(std::move(key)));
    m_eNewTutHPStyle = step;
}

// Counts 2 and 3 give the first hint, 4 and above the second. Going back to Nil lets NewTut_Nil
// choose again in the next frame.
void SubCtrl_HpDamage::CtrlNoop() {
    const int idleFrames = m_lesson.CountIdleFrame();
    if (idleFrames < kIdleFramesBeforeHint) return;
    Reel().Nooperation(idleFrames < kIdleFramesBeforeUrging ? "New_Health_teachingtip_02"
                                                            : "New_Health_teachingtip_03");
    m_eNewTutHPStyle = NEWTUT_HP::Nil;
}

Routine SubCtrl_HpDamage::TutTeaching(std::string key) {
    m_hpTeaching->GetNode().SetActive(true);
    m_hpTeaching->SetAlpha(1);
    m_hintBg->Restart();
    m_healthTex->SetKey(std::move(key));
    m_sprhpLignt->SetActive(true);
    co_await Seconds(kReadingSeconds);
    // The panel only turns transparent and its node stays active, hence the alpha of 1 set above
    // for each new comment.
    TweenAlpha(m_hpTeaching, 0, kFadeSeconds);
}

}  // namespace nv
