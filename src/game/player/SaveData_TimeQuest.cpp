/*
 * Stores the quests as a plain array and rebuilds the map from each quest's own m_strPlaceId.
 * DataToJson adds to the JSON it is given, which must already be an array.
 */
#include "game/player/SaveData_TimeQuest.h"

#include "game/player/RecordKeys.h"
#include "game/player/trades/TradeRecords.h"

namespace nv {

void SaveData_TimeQuest::DataSetFromJson(const JSONObject& json) {
    std::vector<std::shared_ptr<ResData_TimeQuest>> quests;
    ReadValue(json, quests);
    m_dicTimeQuest.Clear();
    for (const auto& quest : quests) m_dicTimeQuest.Set(quest->m_strPlaceId, quest);
}

void SaveData_TimeQuest::DataToJson(JSONObject& json) const {
    for (const auto& [place, quest] : m_dicTimeQuest) json.Add(RecordToJson(quest));
}

}  // namespace nv
