/*
 * Explains the two line figures on the lesson's catch and then comments on the fight. LineTutCtrl
 * hides the reel and starts a chain of two bubbles, each read for a while and then left by a tap;
 * the second tap calls BeginGuidedFight, which sets newTutUpdate. From then on StepLesson
 * alternates between Nil, where NewTut_Nil picks a comment from the reel button and the fish's
 * strength and distance, and a comment step that lasts until m_lesson reports its end. TutPause
 * and TutPauseToBeginCtrl stop and restart time separately.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {

namespace {

constexpr float kReadingSeconds = 2;
constexpr float kLongReadingSeconds = 2.5f;
constexpr Vec3 kTapButtonPosition{0, 141, 0};

constexpr float kTiredShare = 0.2f;  // of the fish's strength
constexpr float kNearDistance = 15;
constexpr int kPatientReleases = 2;
constexpr int kIdleFramesBeforeHint = 2;

constexpr float kStressedScale = 1.5f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kWinBubbleWidth = 350;
constexpr float kFaintAlpha = 0.3f;
constexpr float kFadeInSeconds = 0.5f;

constexpr const char* kHoldHint = "New_Distance_teachingtip_07";
constexpr const char* kFinishHint = "New_Distance_teachingtip_10";

bool IsLessonCatch() {
    return UserInfo::PlayData().CatchCnt_EqualCtrl(1);
}

ViewInGame_MainCtrl& Reel() {
    return *InGameUICtrl::GetCtrl_Main();
}

}  // namespace

void SubCtrl_LineLength::HideLesson() {
    // Stopped first, because a talk still waiting out its reading time would otherwise go on to
    // AskForTap and bring the tap button back. This ends every routine of the component, not just
    // the talk.
    StopAllRoutines();
    m_FlickerYellow->SetActive(false);
    m_FlickerGreen->SetActive(false);
    m_LineHint->GetNode().SetActive(false);
    m_wLineWidget->GetNode().SetActive(false);
    m_hintCollider->SetActive(false);
    HitBtn->GetNode().SetActive(false);
}

// The fish runs on during the first part of the talk, and may be gone before the reel has been shown.
void SubCtrl_LineLength::AbandonLesson() {
    if (!Tut_Switch::sm_bTutDistance) return;
    HideLesson();
    // LineTutCtrl made the reel invisible and BeginGuidedFight may not have been reached, so the
    // reel must be shown here.
    Reel().m_widgetReel->SetAlpha(1);
}

void SubCtrl_LineLength::LineTutCtrl() {
    // Written even when this is not the lesson's catch, so that a true left from an earlier one
    // cannot let AbandonLesson or StepLesson run.
    Tut_Switch::sm_bTutDistance = IsLessonCatch();
    if (!IsLessonCatch()) return;
    Reel().m_widgetReel->SetAlpha(0);
    m_lesson.Begin();
    m_eNewTutLineStyle = NEWTUT_LINE::Nil;
    _looseNum = 0;
    StartRoutine(LineStarTecahing());
}

Routine SubCtrl_LineLength::LineStarTecahing() {
    lblAnima();
    m_hintCollider->SetActive(true);
    m_FlickerYellow->SetActive(true);
    m_lblMaxLine->GetNode().SetActive(false);
    ShowHint("New_Distance_teachingtip_01");
    co_await Seconds(kReadingSeconds);
    AskForTap("New_Distance_teachingtip_08", [this] { StartRoutine(LineNextTecahing()); });
}

Routine SubCtrl_LineLength::LineNextTecahing() {
    m_FlickerYellow->SetActive(false);
    m_LineHint->GetNode().SetActive(false);
    m_lblMaxLine->GetNode().SetActive(true);
    m_lblLineDesc->SetKey("New_Distance_teachingtip_02");
    m_FlickerGreen->SetActive(true);
    m_wLineWidget->GetNode().SetActive(true);
    m_wLineWidget->SetAlpha(1);
    m_sprLineBG->Restart();
    m_hintCollider->SetActive(true);

    InGameCoreCtrl::Instance().PauseForBeginner();
    co_await Seconds(kReadingSeconds);
    AskForTap("New_Distance_teachingtip_09", [this] { BeginGuidedFight(); });
}

void SubCtrl_LineLength::AskForTap(std::string_view key, Action onTap) {
    // The collider goes down so that the tap can reach the button. onTap is captured by value
    // because the tap comes after this call has returned.
    m_hintCollider->SetActive(false);
    m_hintBgTex->SetKey(std::string(key));
    HitBtn->GetNode().SetLocalPosition(kTapButtonPosition);
    HitBtn->GetNode().SetActive(true);
    HitBtn->onClick.Set(this, [this, onTap] {
        HitBtn->GetNode().SetActive(false);
        onTap();
    });
}

// Where the screen is short, the note that the stop asks the player to read hangs as low as the stop's panel
// at its place: the panel then comes down below the note, at its largest as it grows and its arrow pulses.
void SubCtrl_LineLength::KeepTheStopBelowTheNotes() {
    Node& stop = HitBtn->GetNode();
    const Ref<Widget> plate = stop.Find<Widget>("plate");
    const float unit = m_tmNotes->WorldScale().y;
    const float stopUnit = stop.Parent() ? stop.Parent()->WorldScale().y : 0;
    if (!stop.IsActiveInTree() || !plate || unit <= 0 || stopUnit <= 0 || m_tmNotes->LocalPosition().z != 0)
        return;
    const Reach notes = NotesReach(true);
    float y = kTapButtonPosition.y;
    if (notes.bottom < 0) {
        const float noteBottom = m_tmNotes->Position().y + unit * (notes.bottom - kNotesGap);
        const Box box = plate->Bounds().Transformed(plate->GetNode().WorldMatrix());
        // The top is worked out as if the panel stood at its own place, so that an earlier shift
        // does not feed into the next. With stopUnit 2, a top at 300 and noteBottom at 280, y
        // becomes 141 - 20 / 2 = 131; on the next call the top is at 280, and 280 + 10 * 2 gives
        // 300 and so 131 again.
        const float top = box.max.y + (kTapButtonPosition.y - stop.LocalPosition().y) * stopUnit;
        if (top > noteBottom) y -= (top - noteBottom) / stopUnit;
    }
    if (const Vec3 at = stop.LocalPosition(); at.y != y) stop.SetLocalY(y);
}

void SubCtrl_LineLength::BeginGuidedFight() {
    InGameCoreCtrl::Instance().ResumeAfterBeginner();

    m_lesson.newTutUpdate = true;
    m_FlickerGreen->SetActive(false);
    m_wLineWidget->GetNode().SetActive(false);
    Reel().Nooperation(kHoldHint);
    Reel().m_widgetReel->SetAlpha(1);
}

void SubCtrl_LineLength::StepLesson() {
    if (!IsLessonCatch() || !Tut_Switch::sm_bTutDistance) return;
    if (m_eNewTutLineStyle == NEWTUT_LINE::Nil) return NewTut_Nil();

    CtrlNoop();
    if (m_eNewTutLineStyle == NEWTUT_LINE::NewTutDisWinCtrl_R) m_lesson.ForgetPress();
    if (!m_lesson.HasCommentEnded()) return;
    StartRoutine(m_lesson.KeepQuiet(m_wLineWidget));
    // Back at Nil, a later call can judge the fight anew and may pick the same comment again.
    m_eNewTutLineStyle = NEWTUT_LINE::Nil;
}

void SubCtrl_LineLength::NewTut_Nil() {
    if (!m_lesson.newTutUpdate) return;
    const bool isHeld = Reel().m_bReelBtnDn;
    const float strength = TargetFishInfo::m_fCurHP;
    const float full = TargetFishInfo::m_fHP;

    // With a full strength of 500, a held button counts here from 100 up to just under 500.
    if (m_lesson.HasPressSettled(isHeld && strength >= full * kTiredShare && strength != full)) {
        _looseNum = 0;
        Comment(NEWTUT_LINE::NewTutDisLessCtrl_R, kStressedScale, TutLineHint("New_Distance_teachingtip_03"));
    }
    if (isHeld && strength == full) _looseNum = 0;
    if (!isHeld && strength > 0 && strength < full) {
        // The count goes up with each such comment, even if the button simply stays up, and a
        // settled press or a hold at full strength clears it. The first two comments use tip 04,
        // the third and later ones tip 05.
        const bool isPatient = ++_looseNum <= kPatientReleases;
        Comment(NEWTUT_LINE::NewTutDisAddCtrl_R, 1,
                TutLineHint(isPatient ? "New_Distance_teachingtip_04" : "New_Distance_teachingtip_05"));
    }
    if (strength <= full * kTiredShare || TargetFishInfo::m_fVirDist <= kNearDistance) {
        Comment(NEWTUT_LINE::NewTutDisWinCtrl_R, kStressedScale,
                TutLine("New_Distance_teachingtip_06", kWinBubbleWidth));
    }
    CtrlNoop();
}

void SubCtrl_LineLength::Comment(NEWTUT_LINE step, float figureScale, Routine bubble) {
    TweenScale(&Figure(), figureScale, kScaleSeconds);
    StartRoutine(std::move(bubble));
    m_eNewTutLineStyle = step;
}

void SubCtrl_LineLength::CtrlNoop() {
    // The first idle frame that m_lesson counts passes in silence; the hint comes from the second
    // on.
    if (m_lesson.CountIdleFrame() < kIdleFramesBeforeHint) return;
    Reel().Nooperation(TargetFishInfo::m_fCurHP > 0 ? kHoldHint : kFinishHint);
}

void SubCtrl_LineLength::ShowHint(std::string_view desc) {
    m_LineTex->SetKey(std::string(desc));
    m_LineHint->GetNode().SetActive(true);
    m_LineHint->SetAlpha(1);
    m_lineLenghtHintBg->Restart();
}

Routine SubCtrl_LineLength::TutLine(std::string desc, float width) {
    ShowHint(desc);
    m_sprHintPaper->SetWidth(width);
    // Must follow ShowHint, which sets the alpha to 1. The fade takes 0.5 s of the 2 s for
    // reading.
    m_LineHint->SetAlpha(kFaintAlpha);
    TweenAlpha(m_LineHint, 1, kFadeInSeconds);
    co_await Seconds(kReadingSeconds);
    m_LineHint->GetNode().SetActive(false);
}

Routine SubCtrl_LineLength::TutLineHint(std::string desc) {
    ShowHint(desc);
    co_await Seconds(kLongReadingSeconds);
    m_LineHint->GetNode().SetActive(false);
}

void SubCtrl_LineLength::TutPause() {
    const bool isStruggling =
        InGameCoreCtrl::Instance().m_ElementCtrl_Fish->m_eFishState == FISH_STATE::Struggling;
    // sm_bTutDisOnce keeps this to a single stop, so that a later call does not freeze time again
    // while the fish still struggles.
    if (!isStruggling || !IsLessonCatch() || Tut_Switch::sm_bTutDisOnce) return;
    Reel().Nooperation(kFinishHint);
    Time::SetScale(0);
    Tut_Switch::sm_bTutDisOnce = true;
}

void SubCtrl_LineLength::TutPauseToBeginCtrl() {
    // Ends the stop of TutPause, so it has to be called while the time scale is 0. Until the
    // fish's strength is gone it changes nothing.
    if (IsLessonCatch() && TargetFishInfo::m_fCurHP <= 0) Time::SetScale(1);
}

}  // namespace nv
