#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/player/StandardDataBase.h"

namespace nv {

// One item that the player owns.
struct GeneralProp : StandardDataBase {
    GeneralProp() = default;
    GeneralProp(std::string id, int count, int64_t uid = 0)
        : m_nPropUID(uid), m_strPropID(std::move(id)), m_nCount(count) {}

    void DataSetFromJson(const JSONObject& json) override;
    void DataToJson(JSONObject& json) const override;
    void CompatibleHistoryJson(const JSONObject& json) override;
    int64_t Key() const { return m_nPropUID; }

    int64_t m_nPropUID = 0;  // 0 is none; the starter rod, line, lure and reel are -1 to -4
    std::string m_strPropID;
    int m_nCount = 0;       // for a rod or a reel, its remaining durability
    std::string m_strAttr;  // its extra attributes
    int m_nUpgrade = 0;
    int m_upgradeNum = 0;  // upgrades failed since the last success
};

}  // namespace nv
