// What the fishing competition asks of the game server, and what it is told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace nv {

struct DataGameEntryInt {
    int ListLimitMin = 0;
    std::string GameName{};
    bool IsToday = false;
    std::string UserID{};
    bool IsGoScene = false;
    JSON_FIELDS(ListLimitMin, GameName, IsToday, UserID, IsGoScene)
};

// One row of a ranking.
struct DataGameEntryRes {
    std::string UserID;
    std::string UserHead;
    std::string UserScore;
    int UserRankScore = 0;
    std::string UserName;
    std::string GameName;
    JSON_FIELDS(UserID, UserHead, UserScore, UserRankScore, UserName, GameName)

    // From "id#head#game#name#score#rank*..." in quotes. Nothing for any other form.
    static std::optional<std::vector<DataGameEntryRes>> ParseRanking(std::string_view reply);
};

// The player's entry in a competition.
struct DataGameEntryZhuce {
    std::string GameName;
    std::string GamePlace;
    DataGameEntryRes GameUserInfo;
    JSON_FIELDS(GameName, GamePlace, GameUserInfo)
};

// A page of the ranking, with the player's own standing.
struct DataGameEntryWithMe {
    std::string MyScore = "0.00";
    int MyRankScore = -1;
    std::vector<DataGameEntryRes> ResUserInfo;

    // From "score_rank,id#head#game#name#score#rank*..." in quotes. Nothing for any other form.
    static std::optional<DataGameEntryWithMe> Parse(std::string_view reply);
};

struct DataGameEntryOfBase {
    std::string StartTime;
    std::string EndTime;
    std::string GameIcon;
    std::string GameRewardList;

    // From the four, joined by '*' and in quotes.
    static std::optional<DataGameEntryOfBase> Parse(std::string_view reply);
};

}  // namespace nv
