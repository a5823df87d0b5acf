#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// One achievement. Its id is also the stem of its text keys.
struct AchvData {
    AchvData() = default;
    explicit AchvData(const Json::Value& row);

    std::string m_strCjId;
    std::string m_strKind;
    std::string m_strCondition;
    std::string m_strGoalPara;
    int m_nGoalNum = 0;
    std::string m_strRewardId;  // "0" for none
    int m_nRewardNum = 0;
    int m_nCupType = 0;
    int m_nIntegral = 0;  // points
    int m_iTitleShow = 0;
    int m_iDescShow = 0;
};

}  // namespace nv
