/*
 * Converts trade, reward, quest and rank results to JSON objects with short keys, and back. A
 * table per record type pairs its members with their keys, and that type's DataSetFromJson and
 * DataToJson both pass the same table, so the two directions can't drift apart. A member is stored
 * only if its table names it, so a new field needs an entry here besides its declaration. Keys
 * belong to their table: t1 is the return code of a ResData_TryFish but the place id of a
 * ResData_TimeQuest.
 */
#include "game/player/trades/TradeRecords.h"

#include <array>

#include "game/player/LenientKeys.h"

namespace nv {
namespace {

// The array deduces its element type and its size from the entries, so one can be added without
// touching a count, but they must have the same type.
constexpr std::array kTradeOutKeys{
    Stored<&ResData_TradeOut::m_iReturnCode>("m1"),
    Stored<&ResData_TradeOut::m_iGold>("m2"),
};

// Two item ids are kept apart: m3 with its count in m4, and the reward item in m10 with its count
// in m11. The uid is an int64_t and goes through StoredId, not Stored.
constexpr std::array kHandBookKeys{
    Stored<&ResData_HandBookReward::m_nReturnCode>("m1"),
    StoredId<&ResData_HandBookReward::m_nItemUID>("m2"),
    Stored<&ResData_HandBookReward::m_strItemID>("m3"),
    Stored<&ResData_HandBookReward::m_nItemCount>("m4"),
    Stored<&ResData_HandBookReward::m_strItemAttr>("m5"),
    Stored<&ResData_HandBookReward::m_nItemUpgrade>("m6"),
    Stored<&ResData_HandBookReward::m_nAddGold>("m7"),
    Stored<&ResData_HandBookReward::m_nAddCash>("m8"),
    Stored<&ResData_HandBookReward::m_bNewMail>("m9"),
    Stored<&ResData_HandBookReward::m_strRewardItemID>("m10"),
    Stored<&ResData_HandBookReward::m_nRewardItemCount>("m11"),
};

// The key numbers have gaps, so a key doesn't follow from an entry's position. Renumbering them
// would lose the members of any JSON written under the old keys.
constexpr std::array kFightingKeys{
    Stored<&ResData_FightingReward::m_iReturnCode>("m1"),
    Stored<&ResData_FightingReward::m_iCash>("m8"),
    Stored<&ResData_FightingReward::m_strItemID>("m10"),
    Stored<&ResData_FightingReward::m_iGold>("m12"),
    Stored<&ResData_FightingReward::m_iExp>("m13"),
    Stored<&ResData_FightingReward::m_iItemCount>("m14"),
    StoredId<&ResData_FightingReward::m_nAquaFishUID>("m15"),
    StoredId<&ResData_FightingReward::m_nItemUID>("m16"),
    Stored<&ResData_FightingReward::m_bContestTimeover>("m26"),
    Stored<&ResData_FightingReward::m_bNewMail>("m27"),
    Stored<&ResData_FightingReward::m_iItemUpgrade>("m28"),
    Stored<&ResData_FightingReward::m_strItemAttr>("m29"),
};

// m_fFishLength and m_fFishMaxHp have no entry, so a trip through JSON into a new record leaves
// both at 0; m_fFishLengthForHP does survive, as t27.
constexpr std::array kTryFishKeys{
    Stored<&ResData_TryFish::m_iReturnCode>("t1"),       Stored<&ResData_TryFish::m_strFishID>("t3"),
    Stored<&ResData_TryFish::m_fFishWeight>("t4"),       Stored<&ResData_TryFish::m_iRewardGold>("t7"),
    Stored<&ResData_TryFish::m_iRewardCash>("t8"),       Stored<&ResData_TryFish::m_strRewardItemID>("t9"),
    Stored<&ResData_TryFish::m_iRewardExp>("t10"),       Stored<&ResData_TryFish::m_iRewardScore>("t20"),
    Stored<&ResData_TryFish::m_iFishGrade>("t26"),       Stored<&ResData_TryFish::m_fFishLengthForHP>("t27"),
    Stored<&ResData_TryFish::m_iRewardExpBefore>("t32"), Stored<&ResData_TryFish::m_iRewardGoldBefore>("t33"),
    Stored<&ResData_TryFish::m_strDropItemID>("t37"),    Stored<&ResData_TryFish::m_iDropItemCount>("t38"),
    Stored<&ResData_TryFish::m_nPlayMode>("t39"),        Stored<&ResData_TryFish::m_strFishCreateDate>("t45"),
};

// The return code that TradeCode() reports is t11 here; the other tables that hold one have it
// under number 1.
constexpr std::array kTimeQuestKeys{
    Stored<&ResData_TimeQuest::m_strPlaceId>("t1"),      Stored<&ResData_TimeQuest::m_strDate>("t2"),
    Stored<&ResData_TimeQuest::m_strFinishDate>("t3"),   Stored<&ResData_TimeQuest::m_bNew>("t4"),
    Stored<&ResData_TimeQuest::m_bRewardComplete>("t5"), Stored<&ResData_TimeQuest::m_strCatchID>("t6"),
    Stored<&ResData_TimeQuest::m_iCatchNum>("t7"),       Stored<&ResData_TimeQuest::m_iCatchCondition>("t8"),
    Stored<&ResData_TimeQuest::m_strRewardID>("t9"),     Stored<&ResData_TimeQuest::m_iRewardCount>("t10"),
    Stored<&ResData_TimeQuest::m_nReturnCode>("t11"),
};

// Neither this table nor kRankKeys has a return code, since the rank types don't override
// TradeCode().
constexpr std::array kRankItemKeys{
    Stored<&ResData_FishRankItem::m_strFishID>("m1"),
    Stored<&ResData_FishRankItem::m_iFriendRank>("m2"),
    Stored<&ResData_FishRankItem::m_iWorldRank>("m3"),
};

// m1 is the list of ResData_FishRankItem. Its elements are objects with keys of their own, so
// their m1 to m3 don't clash with these.
constexpr std::array kRankKeys{
    StoredObjects<&ResData_FishRank::m_listItem>("m1"),
    Stored<&ResData_FishRank::m_strName>("m2"),
    Stored<&ResData_FishRank::m_iHeadID>("m3"),
    Stored<&ResData_FishRank::m_iUid>("m4"),
};

}  // namespace

void ResData_TradeOut::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kTradeOutKeys);
}

void ResData_TradeOut::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kTradeOutKeys);
}

void ResData_HandBookReward::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kHandBookKeys);
}

void ResData_HandBookReward::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kHandBookKeys);
}

void ResData_FightingReward::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kFightingKeys);
}

void ResData_FightingReward::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kFightingKeys);
}

void ResData_TryFish::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kTryFishKeys);
}

void ResData_TryFish::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kTryFishKeys);
}

void ResData_TimeQuest::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kTimeQuestKeys);
}

void ResData_TimeQuest::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kTimeQuestKeys);
}

void ResData_FishRankItem::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kRankItemKeys);
}

void ResData_FishRankItem::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kRankItemKeys);
}

void ResData_FishRank::DataSetFromJson(const JSONObject& json) {
    ReadKeys(*this, json, kRankKeys);
}

void ResData_FishRank::DataToJson(JSONObject& json) const {
    WriteKeys(*this, json, kRankKeys);
}

}  // namespace nv
