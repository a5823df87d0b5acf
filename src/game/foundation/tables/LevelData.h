#pragma once

namespace nv {

namespace Json {
class Value;
}

// One player level: its band of total experience and its bonuses.
struct LevelData {
    explicit LevelData(const Json::Value& row);

    int m_iLevel = 0;
    int m_iNeedExpToNextLv = 0;
    int m_iNeedExpToThisLv = 0;
    float m_fLvDamage = 0;
    float m_fLvLineLength = 0;
};

}  // namespace nv
