// The fish's movement from the bite until it is handed over to the landing.

#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/SceneEnvConfig.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

using Target = TargetFishInfo;

// Distances from the boat.
constexpr float kLeastLeapDist = 11;
// Far out, the fish's point stays at this z however large m_fVirDist gets. Below it the fish is in
// PreLanding and z follows the true distance, then it struggles from 10 and is handed to the
// landing from 4.5.
constexpr float kNearDist = FishDefData::fNearZoneDist;
constexpr float kStruggleDist = 10;
constexpr float kLandingDist = 4.5f;

constexpr float kRiseSpeed = 0.5f;
constexpr float kSinkSpeed = 0.25f;

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

LineCtrl& Line() {
    return *Core().m_ElementCtrl_Line;
}

float DrawTargetOffset() {
    return Random::Range(Target::CurFishData()->m_fCenterOffsetMin,
                         Target::CurFishData()->m_fCenterOffsetMax);
}

// Leaps if a number below outcomes falls under the odds: odds of 5 mean 5 in 100, or 5 in 20
// during the lesson. With _bJumpCtrl set, the fixed -50 lies under any odds from zero up.
bool IsLeapDrawn(int outcomes) {
    constexpr int kSureLeap = -50;
    return (FishAllCtrl::s_facCurr._bJumpCtrl ? kSureLeap : Random::Range(0, outcomes)) < Target::m_nJumpOdds;
}

}  // namespace

// ---- The bite and the first run

void FishCtrl::MoveToRest() {
    // The point goes to the scene's default while the hidden model is parked at the origin.
    m_vFishPos = SceneEnvConfig::vFishDefaultPos;
    m_tmFish->SetPosition(kZero);
}

void FishCtrl::UpdateReady() {
    MoveToRest();
    m_fCycleTime = 0;
    // Written directly, because SetFightingCycleState would refuse to take a fish out of the dizzy
    // cycle.
    Target::m_eCycleState = FIGHTING_LOOPSTATE::RunAwayCycle;
    Core().m_ParticleCtrl->StopAll();
    Core().StopEffectSound(INGAME_EFFECT_SOUND::FishSplash);
    m_eFishState = FISH_STATE::Idle;
}

void FishCtrl::UpdateBiteLure() {
    MoveToRest();
    Target::m_fHookBeginTime = Time::Now();
    Target::m_fPressTime_Fighting = 0;
    Target::m_fCurrTime_Fighting = 0;
    Target::m_fCurrNum_Fighting = 0;
    Target::m_fVirDist_OnceMax = 0;
    // Has to follow MoveToRest, which would overwrite z.
    Target::m_fVirDist = m_vFishPos.z = Core().m_ElementCtrl_Lure->GetVirtualDist();
    // The first run is counted from where the lure lies: 8 on top of a lure at 20 ends it at 28.
    Target::m_fCurRunAwayDist = Target::m_fRunAwayDist + Target::m_fVirDist;
    StartRoutine(StartRunAway());
    // StartRunAway goes on after its wait only if it finds Idle, and leaving Hooking keeps this
    // handler from starting a second routine.
    m_eFishState = FISH_STATE::Idle;
}

Routine FishCtrl::StartRunAway() {
    co_await Seconds(0.03f);
    if (m_eFishState != FISH_STATE::Idle) co_return;  // the line broke meanwhile
    m_eFishState = FISH_STATE::RunAway;
    SetFirstFightingCycle();
}

void FishCtrl::UpdateRunAway() {
    Target::m_fVirDist += Time::Delta() * Target::m_fRunAwaySpeed;
    m_vFishPos = Core().m_ElementCtrl_Lure->GetPosition();
    // Takes x and y from the lure but holds z at the near zone, while m_fVirDist goes on growing.
    m_vFishPos.z = std::min(Target::m_fVirDist, kNearDist);
    if (Target::m_fVirDist <= Target::m_fCurRunAwayDist) return Line().SetEndPointPosition(m_vFishPos);

    Target::m_fCurRunAwayDist = Target::m_fVirDist;
    m_eFishState = FISH_STATE::Fighting;
    InGameStateCtrl::SETCurrent(STATE_INGAME::Fighting);
    m_fTargetPos = Random::Range(-kSideLimit, kSideLimit);
    Target::m_bMoveRight = m_fTargetPos > 0;
    // Lets the step cycle draw a stronger step in the period to come.
    Target::m_bFightTime = false;
    // A stun that has succeeded keeps its cycle.
    if (!InGameInfo::m_bUseStunOk) SetFightingCycleState(FIGHTING_LOOPSTATE::Fighting2StepCycle);
}

// ---- Far out

void FishCtrl::UpdateFighting() {
    if (Target::m_fVirDist < kNearDist) return SetFishState(FISH_STATE::PreLanding);
    // While the flag is set the fish neither moves nor pulls the line's end along, so whatever
    // ends a leap has to clear it.
    if (Target::m_bJump) return;
    if (m_bTargetMove)
        MoveToTarget();
    else
        MoveBackAndForth();
    CorrectFishHeight();
    Line().SetEndPointPosition(m_vFishPos);
}

void FishCtrl::Swim(float speed) {
    const float step = Time::Delta() * speed;
    m_vFishPos.x += Target::m_bMoveRight ? step : -step;
}

void FishCtrl::MoveToTarget() {
    Swim(m_fTargetSpeed);
    // Overshoot is cut off: with a target of 2, a step from 1.98 to 2.03 is set back to 2 and the
    // weaving begins.
    if (Target::m_bMoveRight ? m_vFishPos.x > m_fTargetPos : m_vFishPos.x < m_fTargetPos) {
        m_vFishPos.x = m_fTargetPos;
        m_bTargetMove = false;
    } else if (UserInfo::PlayData().m_nSceneCatchCnt > 1 || Tut_Switch::sm_bTutorialDrag) {
        // Leaps are considered on the way to a target, not while weaving, and outside the lesson
        // not before the scene's catch count exceeds 1.
        CheckZoomInZone();
    }
}

void FishCtrl::MoveBackAndForth() {
    m_fAccumTime += Time::Delta();
    // Outside the limit, drifting back comes before anything else, even before a new plan that is
    // due.
    if (std::abs(m_vFishPos.x) > kSideLimit) {
        m_vFishPos.x -= std::copysign(Time::Delta() * m_fMoveSpeed, m_vFishPos.x);
    } else if (m_fAccumTime > m_fMoveTime) {
        ResetMovementVariable();
    } else {
        Swim(m_fMoveSpeed);
        // Turns at the ends of the weave. With a target of 1 and a reach of 0.5 it swims between
        // 0.5 and 1.5.
        if (Target::m_bMoveRight ? m_vFishPos.x > m_fMoveMax : m_vFishPos.x < m_fMoveMin)
            Target::m_bMoveRight = !Target::m_bMoveRight;
    }
}

void FishCtrl::CorrectFishHeight() {
    constexpr float kDepth = InGameData::fUnderWaterDepth;
    float& y = m_vFishPos.y;
    // The bounds stop the fish exactly at its depth instead of letting it bob around it. Being 0.5
    // too deep takes one second to correct, 0.5 too high takes two.
    y = y < kDepth ? std::min(y + Time::Delta() * kRiseSpeed, kDepth)
                   : std::max(y - Time::Delta() * kSinkSpeed, kDepth);
}

void FishCtrl::ResetMovementVariable() {
    m_fAccumTime = 0;
    m_bTargetMove = true;
    m_eZoomInZone = ZOOM_IN_ZONE::Outside;
    const float offset = DrawTargetOffset();
    // The direction has to be drawn before PlanMove, which lays the target on that side.
    Target::m_bMoveRight = Random::Range(0, 2) == 0;
    PlanMove(offset);
}

// A leap starts from MoveToTarget, so the fish is still in its target phase and needs just a new
// plan. The zone is left alone too, so the fish has to leave the band before it can leap again.
void FishCtrl::ResetMovementVariableAfterJump() {
    constexpr float kTurnBackAt = 2.5f;
    const float offset = DrawTargetOffset();
    // Beyond 2.5 it heads back to the middle; nearer in, it turns round in about a quarter of the
    // cases.
    if (std::abs(m_vFishPos.x) > kTurnBackAt)
        Target::m_bMoveRight = m_vFishPos.x < 0;
    else if (Random::Range(0, 100) < 25)
        Target::m_bMoveRight = !Target::m_bMoveRight;
    PlanMove(offset);
}

// A target this far ahead, and the weave around it.
void FishCtrl::PlanMove(float offset) {
    const FishData& fish = *Target::CurFishData();
    // From x = 3, moving right by an offset of 2, the target would be 5 and is held at 3.9. A
    // reach of 0.5 then gives a weave from 3.4 to 3.9.
    m_fTargetPos = Clamp(m_vFishPos.x + (Target::m_bMoveRight ? offset : -offset), -kSideLimit, kSideLimit);
    m_fTargetSpeed = Random::Range(fish.m_fCenterSpeedMin, fish.m_fCenterSpeedMax);
    const float reach = Random::Range(fish.m_fMoveOffsetMin, fish.m_fMoveOffsetMax);
    m_fMoveMax = std::min(m_fTargetPos + reach, kSideLimit);
    m_fMoveMin = std::max(m_fTargetPos - reach, -kSideLimit);
    m_fMoveSpeed = Random::Range(fish.m_fMoveSpeedMin, fish.m_fMoveSpeedMax);
    m_fMoveTime = Random::Range(fish.m_fMoveStayTimeMin, fish.m_fMoveStayTimeMax);
}

// ---- The leap

void FishCtrl::CheckZoomInZone() {
    // EnterInto lasts for one call, so a pass through the band gives one chance to leap. For x of
    // -1.3, -1.1 and -1.0 the zone is Outside, EnterInto and Inside.
    const bool wasOutside = m_eZoomInZone == ZOOM_IN_ZONE::Outside;
    if (m_vFishPos.x < kLeapBandLeft || m_vFishPos.x > kLeapBandRight)
        m_eZoomInZone = ZOOM_IN_ZONE::Outside;
    else
        m_eZoomInZone = wasOutside ? ZOOM_IN_ZONE::EnterInto : ZOOM_IN_ZONE::Inside;
    if (m_eZoomInZone != ZOOM_IN_ZONE::EnterInto || !IsZoomInJump()) return;

    Target::m_bJump = true;
    PlayAnimation(FISH_ANI_TYPE::Jump);
    m_eFishState = FISH_STATE::PreJumping;
    Line().SetLineState(LINE_STATE::Curve);
    Core().m_ElementCtrl_Rod->SetRodState(ROD_STATE::Straighten);
    // Takes back what the refusals had added. UpdateTeasing reads the same odds if the line
    // breaks, and below 1 the fish goes without a leap.
    Target::m_nJumpOdds = FishAllCtrl::s_facCurr._bJumpCtrl ? 0 : Target::CurFishData()->m_iZoomInJumpChance;
    Core().m_CamMain->PlayCamToOut();
}

// Each refusal by chance makes the next leap likelier.
bool FishCtrl::IsZoomInJump() {
    if (!Target::m_bAllowFishJump || Target::m_fVirDist < kLeastLeapDist || IsHelpless(Target::m_eCycleState))
        return false;
    if (FightingInfo::m_fCurStunDMG > FightingInfo::m_fStunMaxDMG || InGameInfo::m_bUseStunOk) return false;
    // A challenge gives two draws: odds of 10 make about 19 in 100 over both.
    if (TUI_WorldSphere::sm_bChallenge && IsLeapDrawn(100)) return true;
    if (IsLeapDrawn(Tut_Switch::sm_bTutorialDrag ? 20 : 100)) return true;
    Target::m_nJumpOdds += Target::CurFishData()->m_iZoomInJumpChanceUp;
    return false;
}

void FishCtrl::UpdateJumping() {
    m_vFishPos = GetLureDummyPosition();
    Line().SetEndPointPosition(m_vFishPos);
    if (HasDivedBack()) {
        Dive();
        EquipInfo::m_bLoseTens = false;
        Line().SetLineState(LINE_STATE::Straight);
        // After a successful drag the rod's values stay, since the groggy routine resets them when
        // it ends.
        if (!InGameInfo::m_bUseDargOk) Core().m_ElementCtrl_Rod->ResetJerkingVariable();
        m_eFishState = FISH_STATE::PostJumping;
        // The mouth's z was copied above. UpdateFighting doesn't touch z, so it has to be put back
        // to the near zone here.
        m_vFishPos.z = kNearDist;
    }
    UpdateParticle();
}

void FishCtrl::UpdatePostJumping() {
    CorrectFishHeight();
    Line().SetEndPointPosition(m_vFishPos);
    if (m_animationFish->IsPlaying()) return;
    // Cleared before the return to Fighting, where the flag would hold the fish still.
    Target::m_bJump = false;
    m_tmFish->SetPosition(kZero);
    m_animationFish->Play(ClipOf(FISH_ANI_TYPE::Swim));
    ResetMovementVariableAfterJump();
    m_eFishState = FISH_STATE::Fighting;
}

// ---- Close to the boat

// True if the fish has got far out again.
bool FishCtrl::CheckVirtualZone() {
    if (Target::m_fVirDist < kNearDist) return false;
    m_tmFish->SetPosition(kZero);
    // Comes before PlayAnimation, because it draws the direction that the model is then turned to.
    ResetMovementVariable();
    StopParticle();
    PlayAnimation(FISH_ANI_TYPE::Swim);
    m_eFishState = FISH_STATE::Fighting;
    return true;
}

void FishCtrl::UpdatePreLanding() {
    if (CheckVirtualZone()) return;
    // Between the near zone and 10 the model is already drawn, yet only the point swims sideways
    // and comes closer.
    if (Target::m_fVirDist >= kStruggleDist) {
        Swim(1);
        if (std::abs(m_vFishPos.x) > kSideLimit) Target::m_bMoveRight = m_vFishPos.x < 0;
        m_vFishPos.z = Target::m_fVirDist;
        return Line().SetEndPointPosition(m_vFishPos);
    }
    if (IsHelpless(Target::m_eCycleState) && Target::m_fCurHP <= 0)
        InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::Down);
    Target::m_bMoveRight = m_vFishPos.x < 0;
    // Both are set, so whichever way the mouth crosses the surface first, UpdateParticle takes
    // note of it.
    m_bAniEnd = m_bAniStart = true;
    PlayAnimation(FISH_ANI_TYPE::Struggling, WrapMode::Loop);
    Line().SetLineState(LINE_STATE::Straight);
    m_eFishState = FISH_STATE::Struggling;
}

void FishCtrl::UpdateStruggling() {
    if (CheckVirtualZone()) return;
    // Also with the tilt setting on: there is no gesture that would land the fish instead.
    if (Target::m_fVirDist < kLandingDist) return HandOverToLanding();
    // The order counts: the model is placed, then turned towards the rod, and only then is the
    // mouth, which moved with it, read for the line's end.
    MoveOnSurface();
    m_tmFish->LookAt(Core().m_ElementCtrl_Rod->GetGuideToEnd()->Position());
    Line().SetEndPointPosition(GetLureDummyPosition());
    UpdateParticle();
}

// StopParticle goes by the current clip, so it runs while that is still Struggling. The cycle
// becomes Nil except for a dizzy fish, which keeps its own.
void FishCtrl::HandOverToLanding() {
    StopParticle();
    StopAnimation();
    InGameUICtrl::InGameFighting()->HpBarState(FISHINFO_STATE::Out);
    InGameStateCtrl::SETCurrent(STATE_INGAME::Landing);
    SetFightingCycleState(FIGHTING_LOOPSTATE::Nil);
    Core().StopEffectSound(INGAME_EFFECT_SOUND::Reeling);
    InGameUICtrl::GetCtrl_Main()->ActiveReelEffect(false);
}

// Reeling lifts its head out of the water.
void FishCtrl::MoveOnSurface() {
    constexpr float kHighestMouth = 0.15f;
    constexpr float kDeepest = -0.7f;
    constexpr float kBeforeTheRod = -0.25f;
    const float step = Time::Delta() * kRiseSpeed;
    // Without reeling the body sinks by 0.5 a second down to -0.7. With reeling it rises until the
    // mouth, not the body, reaches 0.15, and then holds its height.
    if (Core().GetReelRotAngle() <= 0)
        m_vFishPos.y = std::max(m_vFishPos.y - step, kDeepest);
    else if (GetLureDummyPosition().y < kHighestMouth)
        m_vFishPos.y += step;
    m_vFishPos.x = MathUtil::FloatNearTo(m_vFishPos.x, kBeforeTheRod, Time::Delta(), 1.5f);
    // Reeling brings the model closer through m_fVirDist alone; there is no separate speed along
    // z.
    m_vFishPos.z = Target::m_fVirDist;
    m_tmFish->SetPosition(m_vFishPos);
}

}  // namespace nv
