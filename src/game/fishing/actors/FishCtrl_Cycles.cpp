// How hard the fish pulls, and for how long. What each cycle means is in the tables of FishDefData.

#include "engine/core/Random.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/foundation/tables/FishData.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

using enum FIGHTING_LOOPSTATE;

constexpr float kJerkOutcomeTime = 1.5f;  // how long the fish is groggy, or runs

// Index 0 gives the first step and 1 the second; any other value, -1 included, gives the third.
FIGHTING_LOOPSTATE StepCycle(int index) {
    return index == 0 ? Fighting1StepCycle : index == 1 ? Fighting2StepCycle : Fighting3StepCycle;
}

bool IsStepLeftToChance() {
    return TUI_WorldSphere::sm_bChallenge && FishAllCtrl::s_facCurr._iRandomStepCtrl == -1;
}

// Spreads the gain over the outcome's duration. With 6 in all, a frame of 0.02 s adds 0.08, which
// comes to 6 after 1.5 s, when FishJerkFailDurationTime ends the cycle.
void GainDistance(float inAll) {
    TargetFishInfo::m_fVirDist += Time::Delta() * inAll / kJerkOutcomeTime;
}

}  // namespace

// For a dizzy fish the request is dropped and the rod's jerk is reset instead. Init and
// UpdateReady write the field directly, which is how a new round gets out of the dizzy cycle.
void FishCtrl::SetFightingCycleState(FIGHTING_LOOPSTATE eState) {
    if (TargetFishInfo::m_eCycleState == DizzyCycle)
        InGameCoreCtrl::Instance().m_ElementCtrl_Rod->ResetJerkingVariable();
    else
        TargetFishInfo::m_eCycleState = eState;
}

void FishCtrl::SetFirstFightingCycle() {
    SetFightingCycleState(IsStepLeftToChance() ? RunAwayCycle
                                               : StepCycle(FishAllCtrl::s_facCurr._iRandomStepCtrl));
}

void FishCtrl::SetRandomFightingCycle() {
    SetFightingCycleState(
        StepCycle(IsStepLeftToChance() ? Random::Range(0, 3) : FishAllCtrl::s_facCurr._iRandomStepCtrl));
}

void FishCtrl::SetFightingStepCycle() {
    const FishData& fish = *TargetFishInfo::CurFishData();
    // With patterns of 30 and 50, a roll of 20 gives -10 and the first step, 65 gives 35 and the
    // second, and 90 gives 60 and the third.
    const int draw = Random::Range(0, 100) - fish.m_iFightingPattern1;
    SetFightingCycleState(StepCycle(draw < 0 ? 0 : draw < fish.m_iFightingPattern2 ? 1 : 2));
}

void FishCtrl::RunCycle() {
    switch (TargetFishInfo::m_eCycleState) {
        case Fighting1StepCycle:
        case Fighting2StepCycle:
        case Fighting3StepCycle: return UpdateFightingStepCycle();
        // The stun is just a passage: the next call turns it into the groggy cycle.
        case StunCycle: return SetFightingCycleState(TempGroggyCycle);
        case JerkingFail1Cycle:
            return GainDistance(TargetFishInfo::CurFishData()->m_fJerkingFail_1_RunAwayDist);
        case JerkingFail2Cycle:
            return GainDistance(TargetFishInfo::CurFishData()->m_fJerkingFail_2_RunAwayDist);
        case DirectionalJumpCycle: return UpdateDirectionalJumpCycle();
        default: return;
    }
}

// Each period opens with the weakest pull, for the longer the more strength the fish has lost.
void FishCtrl::UpdateFightingStepCycle() {
    // With a period of 8 s and a quarter of the strength left, rest is 8 - 2 = 6 s, so a stronger
    // step can be drawn for the last 2 s. At full strength rest is 0 and the draw comes at once.
    // m_bFightTime limits it to one draw per period.
    const float period = TargetFishInfo::m_fEnergy;
    const float rest = period - period * (TargetFishInfo::m_fCurHP / TargetFishInfo::m_fHP);
    m_fCycleTime += Time::Delta();
    if (FishAllCtrl::s_facCurr._b1StepCtrl && m_fCycleTime > period) {
        m_fCycleTime = 0;
        TargetFishInfo::m_bFightTime = false;
        SetFightingCycleState(Fighting1StepCycle);
    } else if (FishAllCtrl::s_facCurr._b23StepCtrl && m_fCycleTime > rest && !TargetFishInfo::m_bFightTime) {
        SetFightingStepCycle();
        TargetFishInfo::m_bFightTime = true;
    }
}

void FishCtrl::UpdateDirectionalJumpCycle() {
    if (InGameInfo::m_bInDragTime && InGameInfo::m_bUseDargOk) {
        StartRoutine(FishJerkOkGroggyDurationTime());
        SetFightingCycleState(TempGroggyCycle);
    }
    // The jerk counts as failed once its time has run out without a success.
    if (InGameInfo::m_bInDragTime || InGameInfo::m_bUseDargOk) return;

    const FishData& fish = *TargetFishInfo::CurFishData();
    // With ratios of 30 and 20, a draw below 30 gives the first failure, one from 30 to below 50
    // the second, and the rest an ordinary step.
    const float draw = Random::Range(0.0f, 100.0f);
    if (draw < fish.m_fJerkingFail_1_Ratio)
        SetFightingCycleState(JerkingFail1Cycle);
    else if (draw < fish.m_fJerkingFail_1_Ratio + fish.m_fJerkingFail_2_Ratio)
        SetFightingCycleState(JerkingFail2Cycle);
    else
        SetRandomFightingCycle();
    // Started for the ordinary step too, where it merely turns off the reel effect after the wait.
    StartRoutine(FishJerkFailDurationTime());
}

Routine FishCtrl::FishJerkFailDurationTime() {
    co_await Seconds(kJerkOutcomeTime);
    // Read after the wait, so that a cycle set in the meantime, such as a stun, isn't overwritten.
    const FIGHTING_LOOPSTATE cycle = TargetFishInfo::m_eCycleState;
    if (cycle == JerkingFail1Cycle || cycle == JerkingFail2Cycle) SetRandomFightingCycle();
    InGameUICtrl::GetCtrl_Main()->ActiveReelEffect(false);
}

Routine FishCtrl::FishJerkOkGroggyDurationTime() {
    SetDragLessonText(true);
    co_await Seconds(kJerkOutcomeTime);
    SetDragLessonText(false);
    InGameCoreCtrl::Instance().m_ElementCtrl_Rod->ResetJerkingVariable();
    InGameUICtrl::InGameFighting()->LineStyle(LINE_STYLE::End);
    InGameUICtrl::GetCtrl_Main()->ActiveReelEffect(false);
    // While the stun is active the groggy cycle stays in place.
    if (!InGameUICtrl::GetCtrl_Tension()->IsStunActive()) SetRandomFightingCycle();
}

}  // namespace nv
