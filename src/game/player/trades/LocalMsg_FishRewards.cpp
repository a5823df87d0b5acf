// What a rolled fish pays if it is landed.

#include <algorithm>
#include <array>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/activities/AutumnActivityData.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shop/GiftPriceData.h"

namespace nv {
namespace {

constexpr int kSuccess = 100;
// Indexed by grade - 1. The six entries match the grades 1 to 6 that GradeOf can return.
constexpr std::array<float, 6> kGradeFactor{0.1f, 0.5f, 1.2f, 2, 4, 7};
constexpr float kGoldFactor = 2.2f;
// By the place's position on its map.
constexpr std::array<float, 3> kExpFactor{1.1f, 2.3f, 2.1f};
constexpr std::array<float, 3> kScoreFactor{0.8f, 1.9f, 1.7f};

int Times(int amount, float factor) {
    return TruncToInt(static_cast<float>(amount) * factor);
}

// The stage counts by its square. For stage 1, length 1, grade 1 and rarity 1 the sum is (15.39 +
// 14.6) * (0.2 + 0.2 + 1) = 41.99, cut to 41; gold before bonuses is then 41 * 2.2, cut to 90.
int BaseReward(float length, int grade, int rare) {
    const float stage = static_cast<float>(ScenePlaceData::SelectedStage());
    // The divisor changes at 4, which widens the step there: rarity 3 adds 0.6, rarity 4 adds 1
    // and rarity 5 adds 1.25.
    const float rarity = static_cast<float>(rare) / (rare < 4 ? 5.0f : 4.0f);
    const float size = (length + length) * kGradeFactor.at(grade - 1);
    return TruncToInt((stage * (stage * 15.39f) + 14.6f) * ((size + rarity) + 1));
}

// Starts from the "Before" amounts, so these must be filled in first. The normal bonuses are
// fractions and the bread ones percentages: 0.1 and 20 make a factor of 1.3.
void AddEquipmentBonuses(ResData_TryFish& result) {
    const EquipAbilityInfo& equip = EquipInfo::GetCurEquip();
    result.m_iRewardGold =
        Times(result.m_iRewardGoldBefore, equip.m_fNormalGold + 1 + equip.m_fBreadGold / 100);
    result.m_iRewardExp = Times(result.m_iRewardExpBefore, equip.m_fNormalExp + 1 + equip.m_fBreadExp / 100);
    if (!TUI_WorldSphere::sm_bChristmasActivities) return;

    // Works on gold that already holds the equipment bonus, and leaves experience alone. An
    // ACTGOLD_ADD of 50 turns 100 into 150.
    const float gold = static_cast<float>(result.m_iRewardGold);
    result.m_iRewardGold =
        TruncToInt(gold + gold * (static_cast<float>(GiftPriceData::ACTGOLD_ADD()) * 0.01f));
}

bool MayDrop() {
    constexpr int kFromLevel = 4;
    constexpr std::array kGuidedCatches{0, 1, 2, 4, 11};
    if (UserInfo::UserData().Level() < kFromLevel) return false;
    // These are exact counts, not a range: a count of 3 may drop something, 4 may not.
    if (std::ranges::count(kGuidedCatches, UserInfo::PlayData().m_nCatchCnt) > 0) return false;
    return AutumnActivityData::AO(AutumnActivityData::AutumnDrop) && GameEntryTime::IsGetNowTime();
}

}  // namespace

// Reads the length and the grade out of the result, so RequestFish has to set both before the
// call.
void LocalMsg::InitFishMainData(ResData_TryFish& result, const FishData& fish) {
    const float length = result.m_fFishLength;
    const int base = BaseReward(length, result.m_iFishGrade, fish.m_iRareRate);
    result.m_iReturnCode = kSuccess;
    result.m_strFishID = fish.m_strID;
    result.m_iRewardGoldBefore = Times(base, kGoldFactor);
    result.m_iRewardExpBefore = Times(base, kExpFactor.at(ScenePlaceData::nSelLocIndex));
    result.m_iRewardScore = Times(base, kScoreFactor.at(ScenePlaceData::nSelLocIndex));

    // The fish of challenges and competitions keep their prizes in two of the tank's columns.
    if (TUI_WorldSphere::sm_bChallenge) {
        // A challenge pays a fixed prize whatever the length, and goes before a competition if
        // both are on.
        result.m_iRewardGold = fish.m_iGoldPerGrowthC;
        result.m_iRewardExp = fish.m_iGoldPerGrowthD;
    } else if (TUI_WorldSphere::m_GameEntryType != GameEntryType::None) {
        result.m_iRewardGold = Times(fish.m_iGoldPerGrowthC, length);
        result.m_iRewardExp = Times(fish.m_iGoldPerGrowthD, length);
    } else {
        AddEquipmentBonuses(result);
    }
    // Comes after the branches, so it raises the gold of all three kinds by half, cut to a whole
    // number: 41 becomes 61.
    if (AutumnActivityData::AO(AutumnActivityData::FishGUp))
        result.m_iRewardGold += Times(result.m_iRewardGold, 0.5f);
}

void LocalMsg::InitFishSubData(ResData_TryFish& result, const FishData& fish) {
    // Without a drop, the two item fields keep the values the result was created with.
    if (MayDrop()) {
        const StandardTrade::Drop drop = StandardTrade::RandomDropItem(fish);
        result.m_strDropItemID = drop.itemId;
        result.m_iDropItemCount = drop.count;
    }
    result.m_strFishCreateDate = DateTime::Today().ToString("MM/dd/yyyy HH:mm:ss");
}

}  // namespace nv
