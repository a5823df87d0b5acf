#pragma once

#include <string>

#include "game/player/StandardDataBase.h"

namespace nv {

// The player's best catch of one species, and what the handbook has done with it.
class FishingRecord : public StandardDataBase {
public:
    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;
    const std::string& Key() const { return m_strFishID; }

    std::string m_strFishID;
    float m_fFishLength = 0;
    float m_fFishWeight = 0;
    std::string m_strDate;
    bool m_bRead = false;
    bool m_headRead = false;
    bool m_bRewardDone = false;
};

}  // namespace nv
