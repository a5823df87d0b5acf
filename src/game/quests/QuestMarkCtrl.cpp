/*
 * Sorts the running main quests by category and condition, so that the interface can ask which
 * element a quest points at. Refresh files the quests that pass its checks in a two-level map,
 * which the AskCare methods look up; the AskCareOf ones go on to compare a target through _AskIt.
 * A second map keeps the targets of two places apart from this index and outlives its clearing.
 */
#include "game/quests/QuestMarkCtrl.h"

#include <algorithm>
#include <map>

#include "engine/core/Enum.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/quests/RenwuSystemManager.h"

namespace nv {
namespace {

std::map<RenwuTypeState, std::map<RenwuGoalState, QuestList>> _dicRenwu_Target;
std::map<std::string, std::string> m_strRenwuID;

bool _AskIt(std::string_view id, RenwuTypeState type, RenwuGoalState goal) {
    return std::ranges::any_of(QuestMarkCtrl::AskCare_ExsitList(type, goal), [&](const auto& quest) {
        const std::string& target = quest->Data()->m_strPerformTarget;
        // Rows are read without a null test because Refresh files only quests for which it has
        // found one. A quest aimed at ExTarget_None matches whatever id is asked about.
        return target == id || target == RenwuSystemManager::ExTarget_None;
    });
}

}  // namespace

void QuestMarkCtrl::Refresh() {
    // m_strRenwuID is not cleared along with it, so RenwuId still answers after the quest of that
    // place is done.
    _dicRenwu_Target.clear();
    for (const auto& quest : RenwuSystemManager::Instance().TryGetQuestList_Running(false)) {
        const QuestData* row = quest->Data();
        if (!row || quest->IsComplete()) continue;
        const auto type = EnumFromName<RenwuTypeState>(row->m_strCategory);
        const auto goal = EnumFromName<RenwuGoalState>(row->m_strPerformCondition);
        // A word that names no category or condition leaves the quest out, target and all.
        if (!type || !goal) continue;
        _dicRenwu_Target[*type][*goal].push_back(quest);
        if (row->m_strMap == "Map_0001_01" || row->m_strMap == "Map_0001_02")
            m_strRenwuID[row->m_strMap] = row->m_strPerformTarget;
    }
}

bool QuestMarkCtrl::AskCare_TypeState(RenwuTypeState type) {
    return _dicRenwu_Target.contains(type);
}

bool QuestMarkCtrl::AskCare_TypeAndGoal(RenwuTypeState type, RenwuGoalState goal, bool bIngame) {
    const QuestList quests = AskCare_ExsitList(type, goal);
    return !quests.empty() && (!bIngame || quests.front()->Data()->m_strMap == MapInfo::CurPlace()->m_strID);
}

QuestList QuestMarkCtrl::AskCare_ExsitList(RenwuTypeState type, RenwuGoalState goal) {
    // Both keys are tested first because operator[] would insert a missing one, and an empty
    // category would then make AskCare_TypeState answer true.
    if (!AskCare_TypeState(type) || !_dicRenwu_Target[type].contains(goal)) return {};
    return _dicRenwu_Target[type][goal];
}

bool QuestMarkCtrl::AskCareOf_EquipUpgrade(std::string_view itemId) {
    return _AskIt(itemId, RenwuTypeState::equip, RenwuGoalState::upgradeit);
}

bool QuestMarkCtrl::AskCareOf_EquipEquip(std::string_view itemId) {
    return _AskIt(itemId, RenwuTypeState::equip, RenwuGoalState::equipit);
}

bool QuestMarkCtrl::AskCareOf_AquaBuy(std::string_view tankId) {
    return _AskIt(tankId, RenwuTypeState::aquarium, RenwuGoalState::buyit);
}

bool QuestMarkCtrl::AskCareOf_AquaExtension(std::string_view tankId) {
    return _AskIt(tankId, RenwuTypeState::aquarium, RenwuGoalState::extensionit);
}

std::string QuestMarkCtrl::RenwuId(const std::string& mapId) {
    return m_strRenwuID.contains(mapId) ? m_strRenwuID[mapId] : "";
}

}  // namespace nv
