#pragma once

#include <string>

namespace nv {

namespace Json {
class Value;
}

// One task of the spring festival.
struct XinChunData {
    explicit XinChunData(const Json::Value& row);

    std::string XC_id;
    std::string XC_des;  // text key
    int XC_rewardCount = 0;
};

// The red packet of one day of the spring festival.
struct RedPackData {
    explicit RedPackData(const Json::Value& row);

    std::string RP_date;
    int RP_ConsumeCount = 0;  // its price in knots
    std::string RP_Des;       // text key
    int RP_CoinCount = 0;
    int RP_JewelCount = 0;
    int RP_FireworkCount = 0;
};

}  // namespace nv
