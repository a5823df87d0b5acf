#pragma once

#include <string>

#include "game/player/StandardDataBase.h"

namespace nv {

// How many of a place's collection rewards the player has claimed.
struct BookCollectReward : StandardDataBase {
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    const std::string& Key() const { return m_strMapID; }

    std::string m_strMapID;
    int m_iCollectionNum = 0;
};

}  // namespace nv
