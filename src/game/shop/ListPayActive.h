#pragma once

#include <string>

namespace nv {

// The server's offer on one jewel pack.
struct ListPayActive {
    int version = 0;
    std::string icon;
    int addCount = 0;
    float price = 0;
    int baseCount = 0;     // the number printed on the sign
    std::string name;      // the pack's product id
    int ActivityType = 0;  // 1 lowers the price; any other gives extra jewels
    std::string start_time;
    std::string end_time;
    std::string payCode;
    std::string productDescription;
};

}  // namespace nv
