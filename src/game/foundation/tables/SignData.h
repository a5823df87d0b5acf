#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// The sign-in reward of one day for one level band.
struct SignData {
    explicit SignData(const Json::Value& row);

    std::string m_RewardId;
    int m_RewardCount = 0;
    int m_Level = 0;

    int m_iDay = 0;
};

// One day of the monthly jewel calendar.
struct SignJewelData {
    explicit SignJewelData(const Json::Value& row);

    int m_id = 0;
    int m_iDay = 0;
    int m_jewel = 0;
};

// One day of the seven-day jewel calendar.
struct SignJewelData7 {
    explicit SignJewelData7(const Json::Value& row);

    int m_id = 0;
    int m_iDay = 0;
    int m_jewel = 0;
};

}  // namespace nv
