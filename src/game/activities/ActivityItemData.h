#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace nv {

// What a tap on an activity opens. The server may send other numbers.
enum class ActivityAction {
    None = 0,
    SuperGift = 7,
    JewelShop = 8,
    Challenge = 10,
    BoardPage = 11,
    WebPage = 12,
    FortuneWheel = 13,
    SignJewel = 14,
    BuyBag = 15,
    SignJewel7 = 16,
    GoldDouble = 24,
    Energy = 25,
    ChineseKnot = 97,
    Redpacket = 98,
    FireWork = 99,
};

// One activity: from the server's activity list, or a timed event of the board, which gives only its picture,
// action and period.
struct ActivityItemData {
    std::string texturename;
    int order = 0;
    int ShowLevel_Min = 0;
    int ShowLevel_Max = 100;
    int Participatelevel_Min = 0;
    int Participatelevel_Max = 100;
    std::vector<std::string> apkVersions;
    std::vector<std::string> channelids;
    std::string picturename;
    std::string title;
    std::string content;
    int status = 0;
    ActivityAction returnenum = ActivityAction::None;
    DateTime overtime;
    DateTime starttime;
    std::string WebUrl;
};

}  // namespace nv
