/*
 * Keeps the record of the current fish and turns a rolled fish into the numbers of its fight.
 * DeriveFromRoll reads the species row along with the rolled lengths and grade, so those have to
 * be set before it runs. Strength is worked out first, because power, fight time and the run-away
 * values all follow from it. The fields are static, so there is one current fish at a time.
 */
#include "game/fishing/TargetFishInfo.h"

#include <array>
#include <cmath>

#include "engine/core/Text.h"
#include "game/fishing/FishDefData.h"
#include "game/foundation/MathUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/TradeRecords.h"

namespace nv {
namespace {

using Fish = TargetFishInfo;

// The first catches are lessons, and have the same strength whatever bites.
float StrengthOf(const FishData& row) {
    constexpr std::array<float, 5> kLessonHP{150, 220, 150, 200, 300};
    constexpr float kHPPerVolume = 10450000;
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    // The count of earlier catches picks the lesson: 0 gives 150 and 4 gives 300. From 5 on, or
    // for a negative count, the fish's size decides.
    if (catches >= 0 && catches < std::ssize(kLessonHP)) return kLessonHP[catches];

    // Two lengths are multiplied, so a fish with both of them doubled has four times the strength,
    // until the clamp cuts in.
    const float volume =
        Fish::m_fFishLenRelateHP * row.m_fHalfWidthRatio * Fish::m_fFishLen * row.m_fHalfHeightRatio;
    return Clamp(volume * kHPPerVolume, FishDefData::fMinHP, FishDefData::fMaxHP);
}

float EstimatedFightTime(const FishData& row) {
    constexpr float kSphere = 4.18879f;  // 4/3 pi
    const float stamina = static_cast<float>(row.m_fStamina);
    const float length = row.m_fMaxLength;
    // Since 0.5 * 4.18879 * 5000000 is about 10.47 million, close to kHPPerVolume, this is roughly
    // what StrengthOf would give at the species' greatest length, before clamping.
    const float largestHP =
        row.m_fHalfWidthRatio * (length * 0.5f * kSphere) * (length * row.m_fHalfHeightRatio) * 5000000;
    // Half the stamina is certain and up to about a quarter more depends on strength: stamina 40
    // at half of largestHP gives 20 + 10 * 0.5 = 25.
    return stamina * 0.5f + stamina * 0.25f * Fish::m_fHP / largestHP;
}

void DeriveRunAway() {
    using Def = FishDefData;
    const float share = (Fish::m_fCurHP - Def::fMinHP) / Def::fMaxHP;
    const auto between = [share](float low, float high) {
        return Clamp(share * (high - low) + low, low, high);
    };
    Fish::m_fRunAwayDist = between(Def::fRunAwayMinDist, Def::fRunAwayMaxDist);
    // Mirrors the distance within the same bounds: if they were 10 and 30, a run of 14 would leave
    // 26.
    Fish::m_fLeftRunAwayDist = Def::fRunAwayMaxDist - (Fish::m_fRunAwayDist - Def::fRunAwayMinDist);
    Fish::m_fRunAwaySpeed = between(Def::fRunAwayMinSpeed, Def::fRunAwayMaxSpeed);
}

}  // namespace

const FishData* TargetFishInfo::CurFishData() {
    if (!m_fishData) SetFishData("Fish_01_01_01");
    return m_fishData;
}

void TargetFishInfo::SetFishData(std::string_view fishId) {
    m_fishData = GameData::GetFish(fishId);
}

const MapFishData* TargetFishInfo::CurrMapFishData() {
    static const MapFishData kEmpty;
    return _currMapFishData ? _currMapFishData : &kEmpty;
}

void TargetFishInfo::SetMapFishData(const MapFishData* row) {
    _currMapFishData = row;
    // Read through CurrMapFishData, so that a null row yields the empty row's factor instead of a
    // null access.
    m_fTaoPaoFishArg = CurrMapFishData()->m_fFleeDistFactor;
}

std::string TargetFishInfo::m_strFishRewardID() {
    return UserInfo::m_lastFishRes ? UserInfo::m_lastFishRes->m_strRewardItemID : std::string();
}

// Grades run from 1 to 6, so grade 4 takes index 3, blue. Any other grade is white.
Color TargetFishInfo::FishNameColor(int grade) {
    constexpr std::array kByGrade{m_cGray, m_cWhite, m_cGreen, m_cBlue, m_cViolet, m_cOrange};
    return grade >= 1 && grade <= std::ssize(kByGrade) ? kByGrade[grade - 1] : m_cWhite;
}

void TargetFishInfo::DeriveFromRoll() {
    const FishData& row = *CurFishData();
    m_fHP = StrengthOf(row);
    m_fCurHP = m_fHP;
    // A quarter of a sine wave, steep for weak fish and flat near the top: half of fMaxHP already
    // gives about 71 percent of fMaxPower.
    m_fPower = FishDefData::fMaxPower * std::sin(m_fCurHP / FishDefData::fMaxHP * MathHelper::Pi * 0.5f);
    m_fEnergy = static_cast<float>(row.m_fStamina);
    m_fFightTime = EstimatedFightTime(row);
    // Reads m_fCurHP, so it has to follow the lines that set the strength.
    DeriveRunAway();

    m_bAllowFishJump = row.m_iLandingType == 1;
    m_bJump = false;
    m_fJumpOdds = row.m_fJumpPercent;
    m_fMinJumpTime = row.m_fMinJumpTime;
    m_fMaxJumpTime = row.m_fMaxJumpTime;
    m_nJumpOdds = row.m_iZoomInJumpChance;
    m_fHookTotalTime = 0;

    m_bBig = m_nFishGrade > static_cast<int>(FishGrade::FishGrade_C);
    m_bSpecial = row.m_iRareRate > 3;
    m_bBoss = EqualsIgnoreCase(row.m_strID, MapInfo::CurPlace()->m_strBossFishID);
    m_bNew = UserInfo::Instance().IsNewFish(row.m_strID);
}

}  // namespace nv
