/*
 * Advances a fight by one frame: reeled degrees become turns, and turns scaled by equipment, fish
 * and the current cycle state become tension, distance and damage. SetTargetFishFighting has to
 * run first, because the distance functions use the two line factors it stores. UpdatePull moves
 * the gauge, checks the power zone, times the overload, then clamps the gauge and refreshes its
 * ratio. Results are written through references to static fields of other classes, so readers of
 * those fields see each change at once.
 */
#include "game/fishing/FightingUtil.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Time.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/SpecialData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/tables/EquipData.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/platform/VibratorCtrl.h"
#include "game/presentation/SceneEnvCtrlV2.h"

// The fight is tuned on these products as floats, in the order written.
namespace nv {
namespace {

using enum FIGHTING_LOOPSTATE;
using FirstCatches::kDistanceLesson;
using FirstCatches::kStrengthLesson;
using FirstCatches::kStunLesson;

// These names are references: constexpr fixes what they refer to, not the value. Assigning to
// fGage changes EquipInfo::m_fCurTensCalc itself.
constexpr float& fGage = EquipInfo::m_fCurTensCalc;
constexpr float& fCount = EquipInfo::m_fTensCount;
constexpr float& fRotRate = EquipInfo::m_fCurTensRate;
constexpr float& fTime = EquipInfo::m_fOverTensTime;
constexpr float& fEqPow = EquipInfo::m_fPower;
constexpr float& fShouxianArg = EquipInfo::m_fReelDist;
constexpr float& fTaoPaoArg = EquipInfo::m_fInvReelDist;
constexpr float& fDist = TargetFishInfo::m_fVirDist;
constexpr float& fCurHp = TargetFishInfo::m_fCurHP;
constexpr float& fFrameTensAdd = FightingInfo::m_fTensionFrameAdd;
constexpr const FIGHTING_LOOPSTATE& enumState = TargetFishInfo::m_eCycleState;
constexpr const FishAllCtrl& tuning = FishAllCtrl::s_facCurr;

constexpr float kEmptyGage = 0.001f;
constexpr float kLoseTensionRate = 7;
constexpr float kGentleEntry = 0.13f;  // of the full scale, in one frame
constexpr float kNearZone = FishDefData::fNearZoneDist;
constexpr float kDizzyDrift = 3;  // a second, in the near zone

// Only the reeling and releasing steps ask this. The m_bLoseTens branch and SetGage still move the
// gauge during these lessons.
bool IsGageFrozen() {
    return FirstCatches::Current() == kStrengthLesson || FirstCatches::Current() == kDistanceLesson;
}

// The state's numeric value is the index, so the order of the enum and of every such table must
// stay the same.
float OfCycle(const FishDefData::ByCycle& table) {
    return table.at(static_cast<int>(enumState));
}

float TensionOfTurns(float turns) {
    using Data = EquipData;
    // The fish's own pull grows with time, not with turns, so it adds tension however little the
    // reel moved in the frame.
    const auto fishPull = [] {
        return TargetFishInfo::m_fPower * OfCycle(FishDefData::fReelTensConst) * Time::Delta();
    };
    switch (enumState) {
        case Fighting1StepCycle:
            // The factor blends linearly with the gauge: F1MaxTensConst at ratio 0, F1MinTensConst
            // at ratio 1, and their mean at 0.5.
            return turns * fEqPow *
                       (Data::F1MaxTensConst + fRotRate * (Data::F1MinTensConst - Data::F1MaxTensConst)) +
                   fishPull();
        case Fighting2StepCycle:
        case Fighting3StepCycle:
        case RunAwayCycle:
        case DirectionalJumpCycle: return fEqPow * turns + fishPull();
        case DizzyCycle:
            return fEqPow *
                   (Data::fGroggyMaxTensConst +
                    (Data::fGroggyMinTensConst - Data::fGroggyMaxTensConst) * fRotRate) *
                   OfCycle(FishDefData::fReelTensConst) * turns;
        case TempGroggyCycle:
        case StunCycle:
            return fEqPow * Data::fGroggyMinTensConst * OfCycle(FishDefData::fReelTensConst) * turns;
        case JerkingFail1Cycle:
            // In the two failed-jerk states a turn adds a share of the full scale set by the
            // fish's data, independent of the equipment's power.
            return fCount * TargetFishInfo::CurFishData()->m_fJerkingFail_1_Tension * turns;
        case JerkingFail2Cycle:
            return fCount * TargetFishInfo::CurFishData()->m_fJerkingFail_2_Tension * turns;
        case Nil: break;
    }
    return 0;
}

// Marks a gentle entry for its reward, and answers whether the zone's effect is due.
bool NotePowerZone() {
    FightingInfo::m_bTensionOverProof = true;
    if (!FightingInfo::m_bShowAnimaPZ) {
        // With a full scale of 100, a frame that added 10 is gentle and one that added 20 is not.
        // The amount is the one last stored by UpdateReelTen, before its speed factor.
        if (fFrameTensAdd / fCount < kGentleEntry) {
            FightingInfo::m_bAvoidBreakLine = true;
            FightingInfo::m_bShowAnimaPZ = true;
        }
        // While no gentle frame has set m_bShowAnimaPZ, each call comes through here and answers
        // true. After it is set, the next call finds the flag used up and answers false until the
        // gauge leaves the zone.
        FightingInfo::m_bAnimaOverTens = true;
        FightingInfo::m_bTensionOverProof = false;
    }
    return std::exchange(FightingInfo::m_bAnimaOverTens, false);
}

// Two lessons hold the fish back until it is spent, so that there is time to read them. In the stun
// lesson a calm fish then comes in all at once.
void ReelInFar(float step, bool isCalm) {
    constexpr float kLessonOverAt = 10;
    if (FirstCatches::Current() != kStrengthLesson && FirstCatches::Current() != kStunLesson) {
        fDist -= step;
        return;
    }
    // A step of 1 brings the fish in by 0.6 in the strength lesson and by 0.2 in the stun lesson.
    fDist -= (FirstCatches::Current() == kStrengthLesson ? 0.6f : 0.2f) * step;
    if (fCurHp != 0 && fDist > kLessonOverAt) return;
    // Reached once the strength is 0 or the distance is down to 10. The full step then comes on
    // top of the reduced one, or the distance drops to the length of a single step.
    fDist = FirstCatches::Current() == kStunLesson && isCalm ? step : fDist - step;
}

// The shares of their base damage that rod and reel add against this fish, here and now.
struct DamageOptions {
    void Add(float ofRod, float ofReel) {
        rod += ofRod;
        reel += ofReel;
    }

    float rod = 0;
    float reel = 0;
};

DamageOptions OptionsOf(const EquipAbilityInfo& equip) {
    DamageOptions options;
    // The water type assigns the shares, while size, hour and general additions are added to them,
    // so this part has to come first.
    if (MapInfo::IsOceanWater()) options = {equip.m_fRodOceanDMG, equip.m_fReelOceanDMG};
    if (MapInfo::IsLakeWater()) options = {equip.m_fRodLakeDMG, equip.m_fReelLakeDMG};
    if (MapInfo::IsRiverWater()) options = {equip.m_fRodRiverDMG, equip.m_fReelRiverDMG};

    // A fish exactly at the limit counts as little.
    if (TargetFishInfo::m_fFishLen <= FishDefData::fLittleFishLen) {
        options.Add(equip.m_fRodLittleFishDMG, equip.m_fReelLittleFishDMG);
    } else {
        options.Add(equip.m_fRodBigFishDMG, equip.m_fReelBigFishDMG);
    }

    using DayState = SceneEnvCtrlV2::DayState;
    // Without a scene environment the hour is taken as baitian, so the Raysun shares apply.
    const DayState hour =
        SceneEnvCtrlV2::Instance ? SceneEnvCtrlV2::Instance->m_eCurrDayState : DayState::baitian;
    if (hour == DayState::baitian) options.Add(equip.m_fRodRaysunDMG, equip.m_fReelRaysunDMG);
    if (hour == DayState::wanshang) options.Add(equip.m_fRodSkylightDMG, equip.m_fReelSkylightDMG);

    // A negative addition is raised to 0 so that it cannot eat into the other shares.
    options.Add(std::max(equip.m_fRodAdditionDMG, 0.0f), std::max(equip.m_fReelAdditionDMG, 0.0f));
    return options;
}

float DrinkOptionOf(const EquipAbilityInfo& equip) {
    // These fields are percentages, unlike the rod and reel shares: 25 becomes 0.25.
    float share = std::max(equip.m_fBreadDMG, 0.0f) / 100;
    if (InGameInfo::getGameMode() == GAME_MODE::Other)
        share += std::max(equip.m_fBreadAssignAddDMG, 0.0f) / 100;
    return share;
}

}  // namespace

float FightingUtil::SetRotCricle(float fRot) {
    return fRot * MathUtil::m_fInv360;
}

float FightingUtil::WholeTurns(float fRot) {
    // Rounds down, so 719 degrees is one whole turn.
    return std::floor(SetRotCricle(fRot));
}

float FightingUtil::PullWeight(float fTotRotAng) {
    // Up to three whole turns the result stays below 2: 720 degrees gives 1, 1080 gives 1.5 and
    // 1800 gives 2.5. The floor of 1 keeps a short pull from being slowed.
    return std::max(WholeTurns(fTotRotAng) * 0.5f, 1.0f);
}

void FightingUtil::SetTargetFishFighting() {
    // Both products are stored, so a later change to one of their factors has no effect until this
    // runs again.
    fTaoPaoArg = TargetFishInfo::m_fTaoPaoFishArg * EquipInfo::m_fTaoPaoArg * TargetFishInfo::m_fRunAwayDist;
    fShouxianArg = EquipInfo::m_fShouXianArg * TargetFishInfo::m_fLeftRunAwayDist;
    SetGage(0.5f);
}

void FightingUtil::SetGage(float share) {
    fGage = fCount * share;
}

void FightingUtil::EaseGage(float shareAfterSlack) {
    // The test reads the ratio, which SetGage does not refresh, so it judges the gauge as of the
    // last update. With a full scale of 100, a ratio of 0.02 sets the gauge to 30 by default and
    // 0.97 sets it to 80.
    if (fRotRate <= kSlackRate) SetGage(shareAfterSlack);
    if (fRotRate >= kTautRate) SetGage(0.8f);
}

bool FightingUtil::UpdatePull(float fRotAng) {
    // Losing tension takes precedence, so reeling adds nothing to the gauge while that flag is
    // set.
    if (EquipInfo::m_bLoseTens) {
        fGage = MathUtil::FloatNearTo(fGage, EquipInfo::m_fLoseTensVal, Time::Delta(), kLoseTensionRate);
    } else if (fRotAng != 0) {
        UpdateReelTen(fRotAng);
        VibratorCtrl::Instance()->VibrateWithTension();
    } else {
        UpdateReleTen();
    }

    bool beginsEffect = false;
    if (InGameData::fPowerZoneRatio > fGage / fCount) {
        // Leaving the zone clears the mark, which lets the next entry begin the effect again.
        FightingInfo::m_bShowAnimaPZ = false;
        // Releasing eases the gauge towards kEmptyGage rather than 0, so anything smaller is
        // snapped to a true 0.
        if (fGage < kEmptyGage) fGage = 0;
    } else {
        beginsEffect = NotePowerZone();
    }

    // The overload time must be updated before the clamp below, after which the gauge can no
    // longer exceed the full scale. One frame without excess puts the time back to 0.
    fTime = fGage > fCount ? fTime + Time::Delta() : 0;
    fGage = std::min(fGage, fCount);
    fRotRate = fGage / fCount;
    return beginsEffect;
}

void FightingUtil::UpdateReelTen(float fRotAng) {
    // The added tension is recorded even when a lesson freezes the gauge.
    fFrameTensAdd = TensionOfTurns(SetRotCricle(fRotAng));
    if (!IsGageFrozen()) fGage += fFrameTensAdd * tuning._fTenAddSpeed;
    // Refreshed here so that the ratio is current before UpdatePull asks for vibration. It can
    // exceed 1 until UpdatePull clamps the gauge.
    fRotRate = fGage / fCount;
}

void FightingUtil::UpdateReleTen() {
    if (IsGageFrozen()) return;
    fGage = MathUtil::FloatNearTo(fGage, kEmptyGage, 1, Time::Delta() * tuning._fTenLoseSpeed);
}

void FightingUtil::UpdateFishDist(float fRotAng, float fRotAngWeight) {
    // A zero or negative angle counts as releasing here, whereas UpdatePull treats any angle other
    // than 0 as reeling.
    if (fRotAng > 0) {
        UpdateReelDist(fRotAng, fRotAngWeight);
    } else {
        UpdateReleDist();
    }
}

void FightingUtil::UpdateReelDist(float fRotAng, float fRotAngWeight) {
    if (enumState == Nil) return;
    const float line = SetRotCricle(fRotAng) * fShouxianArg;
    const float farLine = line * OfCycle(FishDefData::fReelingDistConst);
    const float calmStep = farLine * tuning._fZoomInNormal * fRotAngWeight;

    if (TargetFishInfo::m_bJump) {
        // During a jump only a helpless fish is moved, and one at or inside the near zone's edge
        // is put exactly on that edge.
        if (IsHelpless(enumState)) fDist = fDist > kNearZone ? fDist - calmStep : kNearZone;
        return;
    }
    if (fDist < kNearZone) {
        // Close in, a separate table applies and neither the pull weight nor the zoom factors
        // count. A running fish is not drawn in.
        if (enumState != RunAwayCycle) fDist -= line * OfCycle(FishDefData::fRealZoneReelingDistConst);
        return;
    }
    switch (enumState) {
        case Fighting1StepCycle:
        case TempGroggyCycle:
        case StunCycle: ReelInFar(calmStep, true); break;
        case Fighting2StepCycle:
        case Fighting3StepCycle:
        // This step leaves out fRotAngWeight, so a long pull gives no extra speed against a fish
        // in these states.
        case DirectionalJumpCycle: ReelInFar(farLine * tuning._fZoomInSpecial, false); break;
        case DizzyCycle:
            // A dizzy fish comes in by time: any positive angle is enough, and faster reeling
            // brings no gain.
            fDist = MathUtil::FloatNearTo(fDist, 0, 1, Time::Delta() * tuning._fZoomInDizzy);
            break;
        default: break;  // the fish is running
    }
}

void FightingUtil::UpdateReleDist() {
    if (fDist < kNearZone) {
        // In the near zone every state but DizzyCycle drifts at the speed of the table's first
        // entry, not its own.
        const float speed =
            enumState == DizzyCycle ? kDizzyDrift : fTaoPaoArg * FishDefData::fReleDistConst[0];
        fDist += speed * Time::Delta();
        return;
    }
    // This range test relies on the enum's order: the states from JerkingFail1Cycle to
    // RunAwayCycle must stay adjacent.
    const bool runsByItself = enumState >= JerkingFail1Cycle && enumState <= RunAwayCycle;
    if (enumState == Nil || runsByItself || FirstCatches::Current() == kStrengthLesson) return;

    const float gain =
        fTaoPaoArg * OfCycle(FishDefData::fReleDistConst) * Time::Delta() * tuning._fEscapeSpeed;
    fDist += FirstCatches::Current() == kDistanceLesson ? gain * 0.2f : gain;
}

void FightingUtil::ShortenFirstRun() {
    if (fCurHp <= 0) return;  // dividing by it would send the fish further instead
    // The weaker the fish, the larger the cut: power 50 over 0.02 seconds against a strength of
    // 100 takes off 0.01 of m_fRunAwayDist.
    TargetFishInfo::m_fCurRunAwayDist -= TargetFishInfo::m_fRunAwayDist * (fEqPow * Time::Delta() / fCurHp);
}

void FightingUtil::ChangeFishHp(float fRotAng) {
    const float before = fCurHp;
    fCurHp -= UpdateDamage(fRotAng);
    // Adds up what this call took off for the damage pop-up; ReduceFishHp does not count towards
    // it.
    FightingProcData::fDamage += before - fCurHp;
}

float FightingUtil::UpdateDamage(float fRotAng) {
    const EquipAbilityInfo& equip = EquipInfo::GetCurEquip();
    const float turns = SetRotCricle(fRotAng);
    // The options scale with the line's base tension, while the main damage below scales with the
    // equipment's power.
    const float unit = equip.m_fLineBaseTension * SpecialData::fDamageConst * turns;

    float damage = fEqPow * SpecialData::fDamageConst * turns;
    const auto addOption = [&](float share, int baseDamage) {
        // A share of 0.2 on a base damage of 50 adds 10 units; a share of 0 or less adds nothing.
        if (share > 0) damage += unit * share * static_cast<float>(baseDamage);
    };
    const DamageOptions options = OptionsOf(equip);
    addOption(options.rod, equip.m_nRodBaseDMGNoUPG);
    addOption(options.reel, equip.m_nReelBaseDMGNoUPG);
    // The drink's share applies to the base damage of rod and reel together.
    addOption(DrinkOptionOf(equip), equip.m_nReelBaseDMGNoUPG + equip.m_nRodBaseDMGNoUPG);
    return damage;
}

void FightingUtil::ReduceFishHp(float fHP) {
    fCurHp -= fHP;
}

float FightingUtil::StunSkillDamage() {
    constexpr float kShare = 0.35f;
    const EquipAbilityInfo& equip = EquipInfo::GetCurEquip();
    // A single amount that depends on neither angle nor time: a rod base of 100 with a share of
    // 0.5 gives 17.5. It is only returned, so the fish's strength is unchanged here.
    return static_cast<float>(equip.m_nRodBaseDMGNoUPG) * equip.m_fRodStunDMG * kShare +
           static_cast<float>(equip.m_nReelBaseDMGNoUPG) * equip.m_fReelStunDMG * kShare;
}

}  // namespace nv
