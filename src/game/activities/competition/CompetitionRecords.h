// What the competition service answers to an entry, the player's list of claimed rewards, and the rules that
// the competition's windows share: rank bands, regions, and the player's fishing window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/JsonRecord.h"
#include "game/activities/GameEntryType.h"

namespace nv {

// One of the player's registrations; also the body of the entry request.
struct UserInfoM {
    std::string UserID;
    std::string GameName;
    std::string StartTime;
    std::optional<std::string> GameIP;
    bool CanReward = false;
    int UserRankScore = 0;
    bool IsReward = false;
    bool GameOver = false;
    JSON_FIELDS(UserID, GameName, StartTime, GameIP, CanReward, UserRankScore, IsReward, GameOver)
};

// One session of the day.
struct GameEntryInfo {
    std::string DateTime;  // "t" today, "y" yesterday
    int Session = 0;       // 1 to 4
    std::string StartTime;
    std::string EndTime;
    std::string GameIcon;
    std::string GameName;
    int GameState = 1;  // below 0 finished, 0 running, above 0 not yet open
    int GameType = 0;   // the tier + 1
    std::string GetRewardTime;
    std::vector<std::string> GameRewardList;
    JSON_FIELDS(DateTime, Session, StartTime, EndTime, GameIcon, GameName, GameState, GameType, GetRewardTime,
                GameRewardList)

    bool IsToday() const { return DateTime == "t"; }
};

struct GameEntryInfoList {
    std::string UserIP;
    std::vector<GameEntryInfo> GameEntryInfos;
    std::optional<std::string> GamePlace;
    std::string GameTime;
    std::optional<std::string> GameStartTime;
    std::vector<UserInfoM> GameUserInfoM;
    int CanGoIt = 0;
    JSON_FIELDS(UserIP, GameEntryInfos, GamePlace, GameTime, GameStartTime, GameUserInfoM, CanGoIt)
};

// The rewards already granted, by registration.
struct GameRewardList {
    std::vector<std::string> m_strkey;
    JSON_FIELDS(m_strkey)

    static std::filesystem::path File();
    static GameRewardList Load();  // empty for a missing or unreadable file
    // Lists a key in the file, behind the frames: the file is read and written again on the disk writer,
    // after whatever was handed over before, so that keys listed one after another all stay.
    static void Add(std::string key);
    bool Has(const std::string& key) const;
};

namespace Competition {

inline constexpr int kWindowMinutes = 15;
inline constexpr std::array<int, 6> kRankBounds{2, 10, 100, 500, 1000, 100000000};

// The band of a place: the first bound above it; -1 past the last.
int RankBand(int place);
// A reward of a band, "---" (and a warning) when the session's list has none for it.
std::string RewardText(const std::vector<std::string>& rewards, int band);
// The region of a location text, by its province.
MyPlaceType RegionOf(std::string_view location);
// Whether a level fits a tier, for an entry the service leaves to the game.
bool LevelFits(GameEntryType tier, int level);
// The end of a window from `start`: 15 minutes on, or the session's end if that is sooner.
std::string WindowEnd(std::string_view start, std::string_view sessionEnd);
// The end of a session, on the day of the competition clock.
std::string SessionEnd(const GameEntryInfo& session, std::string_view clock);
// The key of a registration in the claimed list.
std::string RewardKey(const UserInfoM& registration);
// The day of the session that a registration belongs to: the session list's mark of it.
bool SameMonthDay(std::string_view now, std::string_view old);

}  // namespace Competition
}  // namespace nv
