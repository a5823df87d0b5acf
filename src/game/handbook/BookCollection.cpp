/*
 * Works out which collection reward of a place can be claimed, and grants it. The place index
 * leads to a book in the handbook, to a map name in the claim records and to a group of rows in
 * the quest table. Claim checks the tier, records it in the player's data, grants both rewards and
 * then saves.
 */
#include "game/handbook/BookCollection.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/foundation/tables/CommonValue.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/rewards/S_Reward.h"

namespace nv {
namespace {

constexpr int kFirstRow = 30;  // the milestones before it are the daily boxes

// Gear that is granted already upgraded, with its level. Other rods and reels keep the level that
// RewardItem starts with.
constexpr std::pair<std::string_view, int> kUpgradedGear[] = {
    {"Rod_0017_01", 3}, {"Rod_0018_01", 3}, {"Sr_0017_01", 6}, {"Sr_0018_01", 6}};

constexpr std::pair<std::string_view, RewardType> kCurrencies[] = {
    {CommonValue::EXP_ID, RewardType::exp},
    {CommonValue::GOLD_ID, RewardType::gold},
    {CommonValue::JEWEL_ID, RewardType::jewel}};

}  // namespace

std::string BookCollection::PlaceId() const {
    constexpr int kPerPage = ScenePlaceData::kPlacesPerPage;
    // Index 4 is the second place of the second page: "Map_0002_02".
    return Format("Map_{0:0000}_{1:00}", m_place / kPerPage + 1, m_place % kPerPage + 1);
}

int BookCollection::Collected() const {
    return HandBookInfo::Instance().GetPlaceDGradeComplete(
        GameData::ListHandBook.at(m_place)->m_strHandBookID);
}

int BookCollection::ClaimedTiers() const {
    const std::string place = PlaceId();
    for (const BookCollectReward& record : UserInfo::UserData().m_listCollectReward) {
        if (record.m_strMapID == place) return record.m_iCollectionNum;
    }
    return 0;
}

const QuestDataPeck* BookCollection::Tier(int tier) const {
    // Place 2, tier 1 is row 30 + 3 * 2 + 1 = 37. The tier's range is checked as well as the
    // row's, because tier 3 would otherwise read the first row of the next place.
    const size_t row = kFirstRow + kTiers * m_place + tier;
    return tier >= 0 && tier < kTiers && row < GameData::questPecka.size() ? GameData::questPecka[row]
                                                                           : nullptr;
}

bool BookCollection::CanClaim(int tier) const {
    // Only the next unclaimed tier passes: with one claimed, that is tier 1. The null check must
    // come before the threshold is read.
    return tier == ClaimedTiers() && Tier(tier) && Collected() >= Tier(tier)->_taskProgress;
}

// The count recorded comes from the tier's threshold, not its place in the row; a record that refuses it
// (it must rise by one) keeps its count, and the rewards are granted all the same.
std::vector<RewardItem> BookCollection::Claim(int tier) const {
    if (!CanClaim(tier)) return {};
    const QuestDataPeck& row = *Tier(tier);
    BookCollectReward record;
    record.m_strMapID = PlaceId();
    record.m_iCollectionNum = CountForThreshold(row._taskProgress);
    UserInfo::Instance().BookCollectReward(record);

    const std::vector rewards{ToReward(row._taskRewardId1, row._taskRewardCount1),
                              ToReward(row._taskRewardId2, row._taskRewardCount2)};
    S_Reward::Judge(rewards);
    UserInfo::SaveNow("StageBookReward");
    return rewards;
}

int BookCollection::CountForThreshold(int threshold) {
    constexpr int kSecondFrom = 10;
    constexpr int kThirdFrom = 14;
    return threshold >= kThirdFrom ? 3 : threshold >= kSecondFrom ? 2 : 1;
}

RewardItem BookCollection::ToReward(const std::string& itemId, int count) {
    RewardItem reward;
    reward.m_eRewardType = RewardType::EtcItem;
    reward.m_strItemId = itemId;
    if (PropCommon::IsRodOrReel(itemId)) {
        for (const auto& [id, level] : kUpgradedGear) {
            if (id == itemId) reward.m_iUpgrade = level;
        }
        // Gear ignores the table's count, so m_iCount stays as RewardItem made it.
        return reward;
    }

    reward.m_iCount = count;
    for (const auto& [id, kind] : kCurrencies) {
        if (id != itemId) continue;
        reward.m_eRewardType = kind;
        return reward;
    }
    for (const PropType kind : {PropType::PT_Line, PropType::PT_Lure, PropType::PT_Drug}) {
        // The kind only serves to confirm that the item exists; the reward stays an EtcItem.
        if (PropCommon::IsExistProp(kind, itemId)) return reward;
    }
    Log::Error("数据表异常");
    return {};
}

}  // namespace nv
