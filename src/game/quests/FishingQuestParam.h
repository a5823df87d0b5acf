#pragma once

#include <string>

#include "game/player/StandardDataBase.h"

namespace nv {

// What the player has done towards one quest.
struct FishingQuestParam : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;
    const std::string& Key() const { return m_strQuestID; }

    std::string m_strQuestID;
    std::string m_strParam;  // the progress
    bool m_bIsComplete = false;
};

}  // namespace nv
