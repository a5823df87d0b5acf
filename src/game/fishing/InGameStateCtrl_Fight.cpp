// The first run and the fight: each frame's reeling, the three ways of losing, and the cheers.

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FightingUtil.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_HpDamage.h"
#include "game/fishing_ui/gauges/SubCtrl_LineLength.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/items/EquipUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/CameraSub.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

using Fish = TargetFishInfo;
using LineBreak = TargetFishInfo::LineBreak;

constexpr int kFightCameraDepth = 12;  // above the interface
constexpr int kUsualCameraDepth = 1;
// Hit points are a float that may stop just above zero, so a remainder this small counts as none.
constexpr float kSpentHP = 0.001f;
// The third save still works; the fourth failure goes through and ends the lesson.
constexpr int kSavesOfEachKind = 3;
constexpr float kPromptLock = 0.2f;

// By LineBreak: the fail window's title, and the words of the report.
struct Loss {
    const char* title;
    const char* report;
    const char* beforeFishId;
};
constexpr std::array<Loss, 3> kLosses{{
    {"unHook", "张力条太低脱钩", "-"},
    {"pullBreak", "张力条太高断线", "-"},
    {"runAway", "超过鱼线长度断线", ""},
}};

// The enum value is the row number, so the rows must keep the order PullLow, PullHigh,
// BeyondLineLen. A reason without a row makes at() throw.
const Loss& LossOf(LineBreak why) {
    return kLosses.at(static_cast<int>(why));
}

// An ordinary loss sends the words alone. A challenge adds the fish's ID, with a dash before it
// for the two tension losses and none for the line length.
void ReportLoss(const Loss& loss) {
    if (!TUI_WorldSphere::sm_bChallenge) return DD::L("钓鱼失败", loss.report);
    DD::L("挑战功能", std::string(loss.report) + loss.beforeFishId + Fish::CurFishData()->m_strID);
}

SubCtrl_Tension& Gauge() {
    return *InGameUICtrl::GetCtrl_Tension();
}

float ReelRotation() {
    return InGameCoreCtrl::Instance().GetReelRotAngle();
}

void Pull(float rotation) {
    if (FightingUtil::UpdatePull(rotation)) InGameUICtrl::InGameFighting()->JudgeBegin_TensionEffect();
}

// The step is added to the enum's number, so the messages of one series must stay next to each
// other and in rising order. LongRun with step 2 is the second message after LongRun.
void Cheer(FIGHTING_MSG first, int step = 0) {
    InGameUICtrl::InGameFighting()->Msg_Combo(static_cast<FIGHTING_MSG>(static_cast<int>(first) + step));
}

void NoteFurthestDistance() {
    Fish::m_fMaxVirDist = std::max(Fish::m_fMaxVirDist, Fish::m_fVirDist);
}

bool IsOverTensionTooLong() {
    // Exactly the limit is still allowed; the line breaks only beyond it.
    return EquipInfo::m_fOverTensTime > InGameData::fLineBreakTime;
}

bool IsPastStunLesson() {
    return FirstCatches::Current() > FirstCatches::kStunLesson;
}

// EnterWaiting has already counted the present cast, so the limit of 4 covers the first three
// casts. The level must be 1 or 2, the place the first one, and no lesson may be holding the fish
// still.
bool IsBeginner() {
    constexpr int kCasts = 4;
    constexpr int kLevel = 3;
    return EqualsIgnoreCase(MapInfo::CurPlace()->m_strID, MapInfo::Place1_1) &&
           !InGameCoreCtrl::Instance().IsPauseForBeginner() && UserInfo::PlayData().m_nCastingCnt < kCasts &&
           UserInfo::UserData().Level() < kLevel;
}

// Two lessons need the fish to keep to one behaviour.
void HoldLessonCycle() {
    // A fish without hit points is left alone; otherwise the lesson would overwrite its dizzy
    // cycle in every frame.
    if (Fish::m_fCurHP <= 0) return;
    if (Tut_Switch::sm_bTutorialAnger && !Gauge().IsStunActive())
        Fish::m_eCycleState = FIGHTING_LOOPSTATE::Fighting2StepCycle;
    // Comes second, so it wins if both lessons are on.
    if (Tut_Switch::sm_bTutDistance) Fish::m_eCycleState = FIGHTING_LOOPSTATE::Fighting1StepCycle;
}

void HideDragLesson() {
    const Ref<ViewInner_InGameFighting> panel = InGameUICtrl::InGameFighting();
    panel->hpBar->m_wHPWidget->SetAlpha(0);
    panel->hpBar->m_lblHPDesc->GetNode().SetActive(false);
    panel->hpBar->m_sprHPBG->GetNode().SetActive(false);
    panel->hpBar->m_sprHPArrow->GetNode().SetActive(false);
    panel->tension->GetNode().SetActive(false);
    panel->lineBar->GetNode().SetActive(false);
}

// Marks the first milestone that is reached and not yet marked, and gives its position; -1 for none.
int TakeMilestone(std::span<const float> milestones, std::span<bool> marked, auto isReached) {
    // Gives out one milestone per call, the earliest first. With milestones at 5 and 10 and a
    // value of 12, the first call returns 0, the second 1 and the third -1. The marks must be at
    // least as many as the milestones.
    for (int i = 0; i < std::ssize(milestones); ++i) {
        // The test has to come before the exchange, or milestones not yet reached would be marked
        // too.
        if (isReached(milestones[i]) && !std::exchange(marked[i], true)) return i;
    }
    return -1;
}

}  // namespace

void InGameStateCtrl::EnterBreaking() {
    // Starts the clock that CloseFight reads. EnterFighting leaves it alone, so the recorded
    // duration covers the first run and the fight together.
    _fFightingBenginTime = Time::Real();
    FightingUtil::SetTargetFishFighting();
    if (!TUI_WorldSphere::sm_bChristmasActivities) {
        InGameCoreCtrl::Instance().StopEnvirSound();
        InGameCoreCtrl::Instance().PlayFightingSound();
    }
    EquipInfo::ResetEquipAttrSet();
    EquipUtil::SetEquipInfo();
}

// Too much tension is the one way to lose the fish here; a slack line and the line's length are
// tested only in the fight proper.
void InGameStateCtrl::UpdateBreaking() {
    // Counted before the pause check, so the time a lesson holds the fish still is included.
    FightingInfo::m_fHookTime += Time::Delta();
    if (InGameCoreCtrl::Instance().IsPauseForBeginner()) return;

    const float rotation = ReelRotation();
    if (rotation > 0) {
        FightingUtil::ShortenFirstRun();
        FightingUtil::ChangeFishHp(rotation);
    }
    // Also called when the reel stands still, since the tension has to follow a rest as well as a
    // pull.
    Pull(rotation);
    Gauge().TensionValueTo(EquipInfo::m_fCurTensRate);
    NoteFurthestDistance();

    // TutCheckHigh uses up a save when it is asked, so it may be asked only once the limit has
    // been passed.
    if (!IsOverTensionTooLong()) {
        CheckOverTensionMessage();
    } else if (TutCheckHigh()) {
        // A challenge's first run leaves the reason as the cast began: None.
        LoseFish(LineBreak::PullHigh, !TUI_WorldSphere::sm_bChallenge);
    }
}

void InGameStateCtrl::EnterFighting() {
    CameraSub::SetDepth(kFightCameraDepth);
    Publish(UI_STATE_INGAME::Fighting);
    Fish::m_bFightTime = false;
}

void InGameStateCtrl::ExitFighting() {
    // Enter runs this whichever state follows, so the raised camera never outlasts the fight.
    CameraSub::SetDepth(kUsualCameraDepth);
}

void InGameStateCtrl::UpdateFighting() {
    // Placed before the pause check, so the lesson's cycle is held during a pause too.
    HoldLessonCycle();
    if (InGameCoreCtrl::Instance().IsPauseForBeginner()) return;
    NoteFurthestDistance();
    ProcessReeling();
    // A frame that loses the fish sends no cheers. The two calls below still run in that frame, so
    // they must not rely on the state being Fighting.
    if (!CheckFightingFail()) SendFightingMessage();
    UpdateReelHint();
    OnceMax_VirDistCtrl();
}

void InGameStateCtrl::ProcessReeling() {
    const float rotation = ReelRotation();
    const float wholePull = InGameUICtrl::GetCtrl_Main()->GetReelTotRotAngle();
    // The distance moves by this frame's rotation, weighted by the whole pull so far, before the
    // fish's hit points change.
    UpdateReeling(rotation, FightingUtil::PullWeight(wholePull));
    if (rotation > 0) FightingUtil::ChangeFishHp(rotation);
    Gauge().TensionValueTo(EquipInfo::m_fCurTensRate);
}

void InGameStateCtrl::UpdateReeling(float fRotAng, float fRotAngWeight) {
    Pull(fRotAng);
    FightingUtil::UpdateFishDist(fRotAng, fRotAngWeight);
}

void InGameStateCtrl::SetTensionValue(float fRatio) {
    // Both values are set because ProcessReeling drives the gauge from m_fCurTensRate in each
    // running frame and would undo a change to the gauge alone.
    FightingUtil::SetGage(fRatio);
    EquipInfo::m_fCurTensRate = fRatio;
}

void InGameStateCtrl::RestoreTime() {
    timer = timer_Original;
}

void InGameStateCtrl::UpdateReelHint() {
    // While the button is down the countdown only stands still and later goes on with what is
    // left; RestoreTime is what sets it back to 1.3 seconds. Up to and including the tension
    // lesson, no hint is counted at all.
    if (InGameUICtrl::GetCtrl_Main()->m_bReelBtnDn || FirstCatches::Current() <= FirstCatches::kTensionLesson)
        return;
    WexoUtil::TimerUtil(timer, timer_Original, {}, SubCtrl_Tension::Nooperation);
}

void InGameStateCtrl::OnceMax_VirDistCtrl() {
    if (!BetaMode::IsBeta) return;
    Fish::m_fVirDist_OnceMax = std::max(Fish::m_fVirDist_OnceMax, Fish::m_fVirDist);
    Fish::m_fCurrTime_Fighting += Time::Delta();
    Fish::m_fCurrNum_Fighting += 1;
    const Ref<Label> readout = InGameUICtrl::InGameAction()->m_lUser_LineLen;
    // The figures above are gathered even when there is no label to show them.
    if (!readout) return;
    readout->SetText(Format("{0:0.0} of {1:0.0} m, {2:0.0} s, {3} frames", Fish::m_fVirDist_OnceMax,
                            EquipInfo::m_fLineTotalLen, Fish::m_fCurrTime_Fighting,
                            Fish::m_fCurrNum_Fighting));
}

// The first cause that applies wins: slack, then tension, then length. The lesson checks stand
// behind the tension tests because asking them uses up a save. A stun that is active holds off the
// last two causes but not a slack line.
bool InGameStateCtrl::CheckFightingFail() {
    if (EquipInfo::m_fCurTensRate < FightingUtil::kSlackRate && TutCheckLow()) {
        LoseFishUnlessBeginner(LineBreak::PullLow);
        return true;
    }
    if (IsOverTensionTooLong() && TutCheckHigh() && !Gauge().IsStunActive()) {
        LoseFishUnlessBeginner(LineBreak::PullHigh);
        // Without this the time over the limit would still stand after the loss and could end the
        // next fight at once.
        EquipInfo::m_fOverTensTime = 0;
        return true;
    }
    // On a 50 m line a fish at exactly 50 m is still held and one at 50.1 m is lost. Neither the
    // lessons' saves nor the beginner's mercy applies here.
    if (EquipInfo::m_fLineTotalLen < Fish::m_fVirDist && !Gauge().IsStunActive()) {
        LoseFish(LineBreak::BeyondLineLen);
        return true;
    }
    return false;
}

void InGameStateCtrl::LoseFish(LineBreak why, bool recordsWhy) {
    ReportLoss(LossOf(why));
    // Has to be stored before Enter, which closes the fight and writes the reason into the record
    // before it returns.
    if (recordsWhy) Fish::m_lastLineBreakWhy = why;
    Enter(STATE_INGAME::LineBreaking);
    InGameUICtrl::GetCtrl_Fail()->SetTitleSp(LossOf(why).title);
}

// A beginner gets a prompt instead of a lost fish: nothing is reported, the stored reason stays as
// it is and the fight's clock runs on.
void InGameStateCtrl::LoseFishUnlessBeginner(LineBreak why) {
    if (!IsBeginner()) return LoseFish(why);
    // Set before Enter, because EnterLineBreakingNoti passes the side straight to the prompt.
    leftOrRigth = why == LineBreak::PullLow ? LeftOrRight::Left : LeftOrRight::Right;
    Enter(STATE_INGAME::LineBreakingNoti);
    InGameUICtrl::GetCtrl_Fail()->SetTitleSp(LossOf(why).title);
}

void InGameStateCtrl::EnterLineBreakingNoti() {
    ViewMask::LockSecond(kPromptLock);
    Gauge().ShowBeginnerPrompt(leftOrRigth);
}

// Both answer whether the failure may go through.
bool InGameStateCtrl::TutCheckLow() {
    return !TrySave(Tut_Switch::sm_bTutUnHook, m_UnHookNum, true);
}

bool InGameStateCtrl::TutCheckHigh() {
    return !TrySave(Tut_Switch::sm_bTutBreakLine, m_breakLineNum, false);
}

// Returns true when the lesson has caught the failure. Outside the stun lesson, three calls count
// 1, 2 and 3 and save the fish; the fourth reaches 4, switches the lesson off, sets the count back
// to 0 and lets the failure through.
bool InGameStateCtrl::TrySave(bool& lessonIsOn, int& savesUsed, bool isLow) {
    // A call refused here uses up no save: the lesson is off, the fish has no hit points left or
    // the player is no longer protected.
    if (!lessonIsOn || Fish::m_fCurHP <= 0 || !FirstCatches::IsProtected()) return false;

    // The saves never run out during the stun lesson.
    savesUsed = Tut_Switch::sm_bTutorialAnger ? 1 : savesUsed + 1;
    if (savesUsed > kSavesOfEachKind) {
        lessonIsOn = false;
        savesUsed = 0;
        return false;
    }
    Gauge().TutTensionCtrl(isLow, savesUsed);
    if (savesUsed == kSavesOfEachKind) index = 0;
    // The gauge is eased in the same call; otherwise the same failure could use up another save in
    // the next frame.
    FightingUtil::EaseGage();
    return true;
}

void InGameStateCtrl::SendFightingMessage() {
    CheckOverTensionMessage();
    CheckLongRunMessage();
    CheckRotationMessage();
    CheckGroggyMessage();
}

void InGameStateCtrl::CheckOverTensionMessage() {
    if (!IsPastStunLesson() && !Tut_Switch::sm_bTutorialAnger) return;
    // Clearing the flag makes one narrow escape give one cheer. The check above comes first, so a
    // flag raised during an early lesson stays set.
    if (!std::exchange(FightingInfo::m_bAvoidBreakLine, false)) return;
    ++FightingInfo::m_nTensionOverNum;
    Cheer(FIGHTING_MSG::OverTensionGage);
}

void InGameStateCtrl::CheckLongRunMessage() {
    if (!IsPastStunLesson()) return;
    const float seconds = Time::Now() - Fish::m_fHookBeginTime;
    // The marks keep each time from being cheered twice. If two are passed together, the later one
    // gets its cheer on a following frame.
    const int passed = TakeMilestone(FightingInfo::m_arrHookPassTime, FightingInfo::m_arrHookPassTimeNum,
                                     [seconds](float milestone) { return seconds > milestone; });
    if (passed >= 0) Cheer(FIGHTING_MSG::LongRun, passed);
}

void InGameStateCtrl::CheckRotationMessage() {
    // While the fish is helpless, both the angle and the marks stay as they are, even if the reel
    // stops.
    if (!IsPastStunLesson() || IsHelpless(Fish::m_eCycleState)) return;
    const float rotation = ReelRotation();
    if (rotation <= 0) {
        // A stop ends the series: the turns start from zero and the cleared marks let the same
        // combos be earned again.
        FightingInfo::m_fCurAngle = 0;
        FightingInfo::m_bReelCombo = {};
        return;
    }
    FightingInfo::m_fCurAngle += rotation;
    const float turns = FightingUtil::WholeTurns(FightingInfo::m_fCurAngle);
    const int combo = TakeMilestone(FightingInfo::m_fReelCombo, FightingInfo::m_bReelCombo,
                                    [turns](float milestone) { return turns >= milestone; });
    if (combo < 0) return;
    Cheer(FIGHTING_MSG::Reel5Combo, combo);
    // Indexed by the milestone's position, so the quest counters need one entry for each reel
    // combo.
    ++RenwuSystemManager::UseComboSuccess_Arr[combo];
}

void InGameStateCtrl::Combo(bool& bCombo, float comboCnt, float fSomeCombo, FIGHTING_MSG msg) {
    if (comboCnt < fSomeCombo || std::exchange(bCombo, true)) return;
    Cheer(msg);
    if (m_delRotationMsgAfter) m_delRotationMsgAfter();
}

void InGameStateCtrl::CheckGroggyMessage() {
    // The flag is touched only once the hit points are spent, so the fish turns dizzy a single
    // time until the flag is cleared elsewhere.
    if (Fish::m_fCurHP > kSpentHP || std::exchange(FightingInfo::m_bDizzy, true)) return;
    ++FightingInfo::m_nDizzyNum;
    InGameCoreCtrl::Instance().m_ElementCtrl_Fish->SetFightingCycleState(FIGHTING_LOOPSTATE::DizzyCycle);
    Cheer(FIGHTING_MSG::Groggy);
    if (Tut_Switch::sm_bTutorialDrag) HideDragLesson();
}

}  // namespace nv
