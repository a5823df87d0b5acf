#pragma once

#include <array>
#include <string>

namespace nv {

namespace Json {
class Value;
}

// One entry of the fishing competition.
struct GameEntryItemData {
    explicit GameEntryItemData(const Json::Value& row);

    int m_iSession = 0;
    int m_idx = 0;
    std::string m_strBg;
    std::string m_strName;  // text key
    int m_iMinLevel = 0;
    int m_iMaxLevel = 0;
    std::string m_strFirstIcon;
    int m_iFirstCount = 0;
    std::string m_strSecondIcon;
    int m_iSecondCount = 0;
    std::string m_strItemTitle;  // text key
    std::string m_strStartTime;
    std::string m_strEndTime;
    std::string m_strTypeSprite;
};

// The damage and time figures of a computer rival at one level.
struct NpcDmgRank {
    explicit NpcDmgRank(const Json::Value& row);

    // One of the five figures, drawn anew at each call.
    int m_iDMG() const;
    int m_iTime() const;

    int m_iLv = 0;
    int m_iDmg1 = 0;
    int m_iDmg2 = 0;
    int m_iDmg3 = 0;
    int m_iDmg4 = 0;
    int m_iDmg5 = 0;
    int m_iTime1 = 0;
    int m_iTime2 = 0;
    int m_iTime3 = 0;
    int m_iTime4 = 0;
    int m_iTime5 = 0;

    std::array<int, 5> m_ListDmg{};
    std::array<int, 5> m_ListTime{};
};

// The fish of a computer rival at one level.
struct NpcDmgPARM {
    explicit NpcDmgPARM(const Json::Value& row);

    int m_iLevel = 0;
    float m_fFishLengthD = 0;
    float m_fFishLengthAdd = 0;
    float m_fWightAdd = 0;
    float m_fHpD = 0;
};

}  // namespace nv
