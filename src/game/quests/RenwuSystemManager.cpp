/*
 * Builds the chains of main quests from the player's saved records and finds the running quest in
 * each. Load puts the records in order into one list per place, and each RenwuItem shares its
 * record with the saved list, so progress made through a quest is progress in the user's data. A
 * chain is walked from the start and its first unclaimed quest is the running one, so no position
 * has to be stored.
 */
#include "game/quests/RenwuSystemManager.h"

#include <algorithm>
#include <unordered_set>

#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

// The first record of each quest stays.
void RemoveRepeats(std::vector<std::shared_ptr<FishingQuestParam>>& records) {
    std::unordered_set<std::string> seen;
    std::erase_if(records, [&](const auto& record) {
        const bool repeated = !seen.insert(record->m_strQuestID).second;
        if (repeated && DebugSwitch::QuestLog)
            Log::Warning("UserInfo.Load: duplicate quest_id={}", record->m_strQuestID);
        return repeated;
    });
}

}  // namespace

void RenwuSystemManager::Load(bool bReload) {
    _list_AlreadyComplete.clear();
    _list_MainComplete.clear();
    Dic_QuestOfMap.Clear();
    _dicQuestDaily.Clear();  // or their progress would be copied over a downloaded save's

    // Once the saved list has entries, it alone decides the chains.
    auto& saved = UserInfo::ListQuestParam();
    if (saved.empty()) {
        for (const QuestData* row : GameData::GetMainQuestList()) {
            saved.emplace_back(std::make_shared<FishingQuestParam>())->m_strQuestID = row->m_strID;
        }
    }
    // Duplicates go before the chains are built, or one quest would appear twice and have to be
    // claimed twice.
    RemoveRepeats(saved);
    for (const auto& param : saved) AddMainQuest(param);

    RefreshAt_QuestDailyParam(bReload);
}

void RenwuSystemManager::AddMainQuest(std::shared_ptr<FishingQuestParam> param) {
    const auto quest = std::make_shared<RenwuItem>(std::move(param));
    const QuestData* row = quest->Data();
    // The record of an unknown quest stays in the saved list, but no chain gets it.
    if (!row) return;
    QuestList& chain = Dic_QuestOfMap[row->m_strMap];
    quest->m_iQuestIdxInMap = static_cast<int>(chain.size());
    chain.push_back(quest);
}

QuestList RenwuSystemManager::TryGetQuestList_ByMapID(std::string_view mapId) const {
    if (const QuestList* chain = Dic_QuestOfMap.Find(mapId)) return *chain;
    if (DebugSwitch::QuestLog) Log::Error("TryGetQuestList_ByMapID Fail->not exists. mapId:{}", mapId);
    return {};
}

std::shared_ptr<RenwuItem> RenwuSystemManager::TryGetQuestRunning_AtMapId(std::string_view mapId) const {
    std::shared_ptr<RenwuItem> pre;
    std::shared_ptr<RenwuItem> curr;
    return TryGetQuestRunning_AtMapId(mapId, pre, curr) ? curr : nullptr;
}

bool RenwuSystemManager::TryGetQuestRunning_AtMapId(std::string_view mapId, std::shared_ptr<RenwuItem>& pre,
                                                    std::shared_ptr<RenwuItem>& curr) const {
    pre = curr = nullptr;
    for (const auto& quest : TryGetQuestList_ByMapID(mapId)) {
        curr = quest;
        // A quest at its goal but not yet claimed still counts as running. With A claimed and B
        // not, pre is A and curr is B. With all claimed both are the last one and the result is
        // false, which QuestUICtrl reads as the end of the chain.
        if (!quest->IsComplete_AtFlag()) return true;
        pre = quest;
    }
    return false;
}

QuestList RenwuSystemManager::TryGetQuestList_Running(bool haveDaily) const {
    QuestList running;
    if (TUI_WorldSphere::sm_bChristmasActivities) return running;

    for (const auto& [id, quest] : _dicQuestDaily) {
        if (haveDaily && !quest->IsComplete_AtFlag()) running.push_back(quest);
    }
    for (const MapData* place : GameData::m_listPlace) {
        if (!UserInfo::IsAllowStage(place)) continue;
        // In a challenge the first place's quest stands for all, and still counts an event only once.
        const auto quest =
            TryGetQuestRunning_AtMapId(TUI_WorldSphere::sm_bChallenge ? MapInfo::Place1_1 : place->m_strID);
        // The quest is null where a place's chain is empty or claimed to the end. Three open
        // places in a challenge find the same object three times, and it is added once.
        if (quest && std::ranges::find(running, quest) == running.end()) running.push_back(quest);
    }
    return running;
}

}  // namespace nv
