// One-time marks, the places that they open, and the catch records.

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/items/PropCommon.h"
#include "game/player/ListSearch.h"
#include "game/player/UserInfo.h"
#include "game/shell/home/MarkMgr.h"

namespace nv {
namespace {

// The order is the order of play that MaxStageIdx walks, and its result is an index into this
// array, so moving or inserting a place changes what a given index means.
constexpr std::array kPlaceChain{MapInfo::Place1_1, MapInfo::Place1_2, MapInfo::Place1_3,
                                 MapInfo::Place2_1, MapInfo::Place2_2, MapInfo::Place2_3,
                                 MapInfo::Place3_1, MapInfo::Place3_2, MapInfo::Place3_3};

// Returns a copy, and keeps an absent key (nullopt) apart from a key whose value is empty; the
// checks for a mark rely on that difference.
std::optional<std::string> ValueOf(const std::vector<GeneralKV>& list, std::string_view key) {
    const GeneralKV* entry = FindByKey(list, key);
    return entry ? std::optional(entry->m_strValue) : std::nullopt;
}

// The level that an item asks for; 0 for what is no item.
int ItemLevel(std::string_view id) {
    // The tables are tried in turn and the first that holds the id decides.
    if (const auto* rod = PropCommon::m_dicPropRod.Find(id)) return (*rod)->m_nLv;
    if (const auto* reel = PropCommon::m_dicPropReel.Find(id)) return (*reel)->m_nLv;
    if (const auto* lure = PropCommon::m_dicPropLure.Find(id)) return (*lure)->m_nLv;
    if (const auto* line = PropCommon::m_dicPropLine.Find(id)) return (*line)->m_nLv;
    if (const auto* other = PropCommon::m_dicPropOther.Find(id)) return (*other)->m_nLv;
    return 0;
}

}  // namespace

std::optional<std::string> UserInfo::GetFirstEnter(std::string_view strKey) {
    // The first-enter list wins, and a completed event with the same key stands in when it has no
    // entry. IsAllowStage and IsLock therefore accept either kind, while IsAlreadyEnter looks at
    // the first-enter list alone.
    const std::optional<std::string> mark = ValueOf(UserData().m_listFirstEnter, strKey);
    return mark ? mark : GetEventComplete(strKey);
}

bool UserInfo::IsAlreadyEnter(std::string_view strKey) {
    return FindByKey(UserData().m_listFirstEnter, strKey) != nullptr;
}

std::optional<std::string> UserInfo::GetEventComplete(std::string_view key) {
    return ValueOf(UserData().m_listEventComplete, key);
}

void UserInfo::AppendEvent(std::string_view strID, std::string_view strValue) {
    if (GeneralKV* event = FindByKey(m_userData.m_listEventComplete, strID)) {
        event->m_strValue = strValue;
    } else {
        m_userData.m_listEventComplete.emplace_back(std::string(strID), std::string(strValue));
    }
}

void UserInfo::AppendFirstEnter(std::string_view strName, std::string_view strValue) {
    GeneralKV* mark = FindByKey(m_userData.m_listFirstEnter, strName);
    if (!mark) {
        m_userData.m_listFirstEnter.emplace_back(std::string(strName), std::string(strValue));
    } else if (mark->m_strValue != strValue) {
        mark->m_strValue = strValue;
        Save();
    }
}

bool UserInfo::RemoveFirstEnter(std::string_view strName) {
    // Completed events are not touched, so GetFirstEnter can still find a value under this name
    // afterwards.
    return RemoveByKey(m_userData.m_listFirstEnter, strName);
}

bool UserInfo::IsAllowStage(const MapData* mapData) {
    // Either the level or a mark is enough, and a null map counts as closed. With a required level
    // of 12, a player at level 10 needs the mark.
    return mapData && (UserData().Level() >= mapData->m_iRequireLv || IsAllowStage(mapData->m_strID));
}

bool UserInfo::IsAllowStage(std::string_view strStageId) {
    return GetFirstEnter(strStageId).has_value();
}

int UserInfo::MaxStageIdx() {
    // The first place counts as reached without a check, so the result runs from 0 to 8. The walk
    // asks for marks, not levels, and stops at the first gap: with marks for Place1_2, Place1_3
    // and Place2_2 but none for Place2_1 it gives 2.
    size_t index = 0;
    while (index + 1 < kPlaceChain.size() && IsAllowStage(kPlaceChain[index + 1])) ++index;
    return static_cast<int>(index);
}

std::string UserInfo::MaxStageId() {
    return kPlaceChain[MaxStageIdx()];
}

bool UserInfo::IsNewPlace(std::string_view strGreatPlaceID) const {
    // Open but without a first-enter mark of its own, so a place opened by level or by a completed
    // event stays new until that mark is added.
    return GameData::IsPlace(strGreatPlaceID) && !IsLock(strGreatPlaceID) && !IsAlreadyEnter(strGreatPlaceID);
}

// An item is locked only while both conditions hold: with a mark and an asked level of 8 it is
// locked at level 5 and free at 8, though the mark remains. Without a mark it is free at any
// level.
bool UserInfo::IsLock(std::string_view id) const {
    if (GameData::IsPlace(id)) return !IsAllowStage(GameData::GetPlace(id));
    // A mark opens a place, but it is what locks an item.
    return m_userData.Level() < ItemLevel(id) && GetFirstEnter(id).has_value();
}

void UserInfo::AppendFish(const FishingRecord& newRecord) {
    FishingRecord* best = GetMyBestRecord(newRecord.m_strFishID);
    if (!best) {
        m_userData.m_listRecord.push_back(newRecord);
        // Only the first catch of a fish gets here, and the book is asked after the record has
        // joined the list.
        if (UI_FishBook::PopBookNew() > 0) MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::HandBook);
    } else if (best->m_fFishWeight <= newRecord.m_fFishWeight) {
        if (DebugSwitch::GameLog) Log::Info("钓鱼记录刷新m_strFishID:{}", best->m_strFishID);
        // The three fields describe one catch, so they change together. Weight alone decides and a
        // tie goes to the newer catch, so the stored length can shrink.
        best->m_fFishLength = newRecord.m_fFishLength;
        best->m_fFishWeight = newRecord.m_fFishWeight;
        best->m_strDate = newRecord.m_strDate;
    }
}

bool UserInfo::IsNewFish(std::string_view strFishID) const {
    // Ask before AppendFish, which adds the record that turns this false.
    return !GetMyBestRecord(strFishID);
}

bool UserInfo::IsCatchBossFish(std::string_view strFishID) const {
    return std::ranges::any_of(m_userData.m_listRecord, [&](const FishingRecord& record) {
        // Ignores case, unlike the exact comparison in GetFishMaxWeight.
        return EqualsIgnoreCase(record.m_strFishID, strFishID);
    });
}

float UserInfo::GetMyBestFish(std::string_view strFishID) const {
    const FishingRecord* best = GetMyBestRecord(strFishID);
    return best ? best->m_fFishWeight : 0;
}

FishingRecord* UserInfo::GetMyBestRecord(std::string_view fish_id) {
    return FindByKey(UserData().m_listRecord, fish_id);
}

float UserInfo::GetFishMaxWeight(std::string_view fishId) const {
    // Looks through the whole list, since a fish may have several records until
    // RemoveDuplicateData runs: weights 1.5 and 2.5 give 2.5. No record gives 0.
    float heaviest = 0;
    for (const FishingRecord& record : m_userData.m_listRecord) {
        if (record.m_strFishID == fishId) heaviest = std::max(heaviest, record.m_fFishWeight);
    }
    return heaviest;
}

bool UserInfo::IsHandBookComplete(std::string_view strHandBookID, int grade) const {
    return std::ranges::any_of(m_userData.m_listHandBook, [&](const GeneralKV& entry) {
        // The stored value is the grade reached, so a stored 3 also satisfies a question about
        // grade 2.
        return entry.m_strID == strHandBookID && ToInt(entry.m_strValue) >= grade;
    });
}

bool UserInfo::BookCollectReward(const nv::BookCollectReward& newReward) {
    // The type needs its nv:: here because the method of the same name hides it inside the class.
    nv::BookCollectReward* claimed = FindByKey(m_userData.m_listCollectReward, newReward.m_strMapID);
    if (!claimed) {
        m_userData.m_listCollectReward.push_back(newReward);
        return true;
    }
    // The first claim for a map is taken with whatever number it brings; after that the number
    // must rise by exactly one. With 2 claimed, 3 is accepted, while a repeated 2 or a skip to 4
    // returns false and leaves the record unchanged.
    if (newReward.m_iCollectionNum != claimed->m_iCollectionNum + 1) {
        Log::Error("不可逆");
        return false;
    }
    claimed->m_iCollectionNum = newReward.m_iCollectionNum;
    return true;
}

}  // namespace nv
