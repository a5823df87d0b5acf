// Mistakes in the live configuration that once passed the start and reached the shop or the bag: each one a
// change of the shipped file, and the setting that the start must name at the changed line.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace nv {

struct ConfigBreakage {
    const char* name;
    const char* from;  // the first of it in the shipped file
    const char* to;
    const char* setting;  // as the start names it, after "file:line: "
};

inline constexpr ConfigBreakage kConfigBreakages[] = {
    {"a fail gift of a price below none", R"("name": "FaildGift", "price": 5)",
     R"("name": "FaildGift", "price": -5)", "activities.giftprice[0].price is -5"},
    {"a fail gift for nothing", R"("name": "FaildGift", "price": 5)", R"("name": "FaildGift", "price": 0)",
     "activities.giftprice[0].price is 0"},
    {"an offer of a price below none", R"("price": 60, "baseCount": 120)",
     R"("price": -60, "baseCount": 120)", "activities.payactivitys[0].price is -60"},
    {"an offer on a product that the tables lack", R"("name": "jewel_60_ol")", R"("name": "jewel_61_ol")",
     "activities.payactivitys[0].name is jewel_61_ol, which is no jewel pack"},
    {"an offer that ends before it starts", R"("end_time": "2099-12-31 23:59:59")",
     R"("end_time": "2019-12-31 23:59:59")", "activities.payactivitys[0].end_time runs from"},
    {"a money pack of the gift store below none", R"("CurrentPrice": 12)", R"("CurrentPrice": -12)",
     "activities.activityCommon.listGiftStoreInfo[1].CurrentPrice is -12"},
    {"a pack's count below none", R"("m_iCount": 50, "m_strItemId": "Bait_0100_01")",
     R"("m_iCount": -50, "m_strItemId": "Bait_0100_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[1].m_iCount is -50"},
    {"a reward of a kind that the game does not grant",
     R"("m_iRewardType": 1, "m_iCount": 20000, "m_strItemId": "Ie_gold_01")",
     R"("m_iRewardType": 9, "m_iCount": 20000, "m_strItemId": "Ie_gold_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[2].m_iRewardType is 9"},
    {"a pack's item that the tables lack", R"("m_strItemId": "Rod_0019_01")",
     R"("m_strItemId": "Rod_9999_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[0].m_strItemId is Rod_9999_01"},
    {"a pack that ends before it starts", R"("EndTime": "2027-12-31 23:59:59")",
     R"("EndTime": "2019-12-31 23:59:59")",
     "activities.activityCommon.listGiftStoreInfo[0].EndTime runs from 2020-01-01 00:00:00 to 2019-12-31"},
    {"a fail gift's item that the tables lack", R"("m_strItemIdx": "Rod_0023_01")",
     R"("m_strItemIdx": "Rod_9999_01")",
     "activities.activityCommon.GiftData16.m_listOfGiftData[0].m_strItemIdx is Rod_9999_01"},
    {"a fail gift's item of another kind than its own",
     R"("m_strItemIdx": "Sr_0023_01", "m_iUpGradeCnt": 0, "m_iItemCnt": 1, "m_typeProp": 2)",
     R"("m_strItemIdx": "Sr_0023_01", "m_iUpGradeCnt": 0, "m_iItemCnt": 1, "m_typeProp": 1)",
     "activities.activityCommon.GiftData16.m_listOfGiftData[1].m_strItemIdx is Sr_0023_01, which is no item "
     "of the kind that m_typeProp 1 names"},
    {"a recharge gift's reward of no kind", R"({ "m_iRewardType": 2, "m_iCount": 30 })",
     R"({ "m_iRewardType": 5, "m_iCount": 30 })",
     "activities.activityCommon.fullGift.listGiftReward[0].listPropReward[0].m_iRewardType is 5"},
    {"a recharge gift that ends before it starts", R"("endTime": "2027-12-31 23:59:59")",
     R"("endTime": "2026-12-31 23:59:59")", "activities.activityCommon.fullGift.endTime runs from"},
    {"a page of the board that ends before it starts", R"("EndTime": "2027-03-31 23:59:59")",
     R"("EndTime": "2026-03-31 23:59:59")", "board.announcements[0].LimitTime.EndTime runs from"},
    {"a gift code's item that the tables lack", R"("equipId": "Rod_0012_01")", R"("equipId": "Rod_9999_01")",
     "giftCodes.codes[0].items[4].equipId is Rod_9999_01"},
    {"a gift code whose last day comes before its first", R"("from": "2026-01-01", "until": "2026-01-31")",
     R"("from": "2026-01-01", "until": "2025-12-31")",
     "giftCodes.codes[1].until is 2025-12-31, before the first day 2026-01-01"},
    {"a socket's gift code's item that the tables lack", R"({ "id": "Ie_vit_01", "total": 20 })",
     R"({ "id": "Ie_vit_02", "total": 20 })", "socket.giftCodes[0].itemList[1].id is Ie_vit_02"},
    {"a timed event that ends before it starts", R"({ "from": "2027-02-05", "to": "2027-02-13")",
     R"({ "from": "2027-02-05", "to": "2027-02-01")",
     "timedEvents[2]: the rule from 2027-02-05 to 2027-02-01 never runs"},
    {"a fish of the competition that the tables lack", R"("Fish_01_01_01")", R"("Fish_01_01_99")",
     "competition.tiers[0].fish[0] is Fish_01_01_99, which no table of the game's holds"},
    {"a section that nothing reads", R"("rank": {)", R"("rnak": {)",
     "rnak is no setting that this server reads"},
    {"a setting that nothing reads", R"("maxFriends": 20)", R"("maxFriend": 20)",
     "social.maxFriend is no setting that this server reads"},
    {"a timed event's setting that nothing reads", R"({ "every": "week", "from": 5, "days": 3,)",
     R"({ "every": "week", "from": 5, "days": 3, "dyas": 4,)",
     "timedEvents[0].dyas is no setting that this server reads"},
};

// The shipped text with the breakage made, and the line that it changed.
struct BrokenText {
    std::string text;
    int line;
};

inline BrokenText Break(std::string text, const ConfigBreakage& breakage) {
    const std::size_t at = text.find(breakage.from);
    if (at == std::string::npos)
        throw std::logic_error(fmt::format("the configuration has no {}", breakage.from));
    text.replace(at, std::string_view(breakage.from).size(), breakage.to);
    const int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    return {std::move(text), line};
}

}  // namespace nv
