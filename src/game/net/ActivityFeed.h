// The activity server's reply: the game's live configuration. A part that is absent leaves things as they
// are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/FeedLimits.h"
#include "game/shop/ShopRecords.h"
#include "game/shop/StoreGiftInfo.h"

namespace nv {

struct Activity {
    int sort = 0;
    LevelLimit showLevel;
    LevelLimit joinLevel;
    VersionLimit versionLimit;
    ChannelLimit channelLimit;
    std::string icon;
    int status = 0;
    int nextFunction = 0;  // what its button does
    std::string nextNet;   // a web address without its scheme
    std::string content;
    std::string startTime;
    std::string endTime;
    JSON_FIELDS(sort, showLevel, joinLevel, versionLimit, channelLimit, icon, status, nextFunction, nextNet,
                content, startTime, endTime)
};

// An offer on a jewel pack.
struct PayActivity {
    int version = 0;
    std::string icon;
    int addCount = 0;
    float price = 0;
    int baseCount = 0;
    std::string name;
    std::optional<std::string> newSign;  // a picture in place of the icon
    int ActivityType = 0;
    std::string start_time;
    std::string end_time;
    std::string payCode;
    std::string productDescription;
    JSON_FIELDS(version, icon, addCount, price, baseCount, name, newSign, ActivityType, start_time, end_time,
                payCode, productDescription)
};

// A discount or drop switch.
struct AutumnActivity {
    std::string name;
    bool button = false;
    JSON_FIELDS(name, button)
};

struct GiftPrice {
    std::string name;
    float price = 0;
    float oldPrice = 0;
    std::string productId;
    std::string payCode;
    JSON_FIELDS(name, price, oldPrice, productId, payCode)
};

struct FullGiftReward {
    std::vector<RewardItemConfig> listPropReward;
    int money = 0;  // the total that earns it
    int index = 0;
    JSON_FIELDS(listPropReward, money, index)
};

// The event that rewards the total of a player's purchases. A new tag starts the total afresh.
struct FullGift {
    std::vector<FullGiftReward> listGiftReward;
    std::string content;
    std::string startTime;
    std::string endTime;
    int tag = 0;
    JSON_FIELDS(listGiftReward, content, startTime, endTime, tag)
};

struct DoubleDays {
    int SignDoubleDay = 0;
    int QuestDoubleDay = 0;
    JSON_FIELDS(SignDoubleDay, QuestDoubleDay)
};

struct PA0001Response {
    struct CouponDrop {
        std::string type;
        std::string discount;
        float propbility = 0;
        JSON_FIELDS(type, discount, propbility)
    };

    struct Common {
        std::optional<std::string> channelIdList;  // those that may show the session gift, joined by '/'
        std::optional<FailGiftData> GiftData16;
        std::optional<FailGiftData> GiftData31;
        std::optional<std::vector<CouponVailed>> couponValid;
        std::optional<std::vector<CouponDrop>> couponsdrop;
        std::optional<FullGift> fullGift;
        std::optional<std::vector<StoreGiftInfo>> listGiftStoreInfo;
        JSON_FIELDS(channelIdList, GiftData16, GiftData31, couponValid, couponsdrop, fullGift,
                    listGiftStoreInfo)
    };

    std::optional<std::vector<Activity>> activitys;
    std::optional<std::vector<PayActivity>> payactivitys;
    std::optional<std::vector<AutumnActivity>> autumnactivitys;
    std::optional<DoubleDays> DailySignAndQuest;
    std::optional<Common> activityCommon;
    std::optional<std::vector<GiftPrice>> giftprice;
    JSON_FIELDS(activitys, payactivitys, autumnactivitys, DailySignAndQuest, activityCommon, giftprice)
};

}  // namespace nv
