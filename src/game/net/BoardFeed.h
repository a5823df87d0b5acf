// The board server's reply: announcements, timed events, and the rules for gift offers and adverts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/FeedLimits.h"

namespace nv {

// An announcement or a timed event, according to its type.
struct Border {
    struct Period {
        // Both ends are kept as text; nothing here parses them or checks their order.
        std::string StartTime;
        std::string EndTime;
        JSON_FIELDS(StartTime, EndTime)
    };

    int type = 0;
    int sort = 0;
    // Optional limits let a reader tell an entry without a limit from one whose limit holds
    // default values, so test each before use.
    std::optional<LevelLimit> showLevel;
    std::optional<VersionLimit> versionLimit;
    std::optional<ChannelLimit> channelLimit;
    std::string title;
    std::optional<std::string> content;
    std::string buttonText;
    int buttonEvt = 0;  // what the button opens
    int status = 0;
    int isShow = 0;
    std::string texturename;
    std::optional<Period> LimitTime;
    // Members are listed one by one, so a new field has to be added here as well to take part.
    JSON_FIELDS(type, sort, showLevel, versionLimit, channelLimit, title, content, buttonText, buttonEvt,
                status, isShow, texturename, LimitTime)
};

struct AdSwitches {
    int ShowVideoTUI = 0;
    int ShowVideoCopper = 0;
    int ShowVideoFailV2 = 0;
    int ShowInterstitialPause = 0;
    int ShowInterstitialPay = 0;
    int ShowBanner = 0;
    int ShowSplash = 0;
    int ShowSetting = 0;
    int ShowExit = 0;
    int ShowBtnX = 0;
    JSON_FIELDS(ShowVideoTUI, ShowVideoCopper, ShowVideoFailV2, ShowInterstitialPause, ShowInterstitialPay,
                ShowBanner, ShowSplash, ShowSetting, ShowExit, ShowBtnX)
};

struct PAM0001Response {
    struct GiftShow {
        // Held as text despite the name, so it cannot be used as a number without conversion.
        std::string GiftShowIndex;
        std::string FailGiftShowIndex;
        JSON_FIELDS(GiftShowIndex, FailGiftShowIndex)
    };

    struct CustomerService {
        // A string keeps leading zeros, which a number would lose: "0123" would become 123.
        std::string telephone;
        JSON_FIELDS(telephone)
    };

    struct Config {
        std::optional<GiftShow> announcementGiftShow;
        // Switches sit behind two optionals; test config, then ADShow, before reading one.
        std::optional<AdSwitches> ADShow;
        std::optional<CustomerService> customerService;
        JSON_FIELDS(announcementGiftShow, ADShow, customerService)
    };

    // Not optional, so a version never filled in looks the same as 0.
    int version = 0;  // of the pictures
    std::optional<Config> config;
    // No list and an empty list are different values here: the first has no vector at all.
    std::optional<std::vector<Border>> announcements;
    JSON_FIELDS(version, config, announcements)
};

}  // namespace nv
