#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// One pack of jewels that real money buys.
struct PayData {
    PayData() = default;
    explicit PayData(const Json::Value& row);

    static constexpr int kOnline = 0;
    static constexpr int kOffline = 1;
    static constexpr int kIos = 2;

    int m_iType = 0;  // one of the kinds above
    int m_iIdx = 0;
    std::string m_strId;  // product id
    float m_iRMB = 0;     // yuan
    int m_iJewel = 0;
    int m_iOrginalJewel = 0;
    bool m_bHot = false;
};

}  // namespace nv
