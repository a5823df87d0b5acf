/*
 * Keeps the list of competition rewards a player has claimed in a JSON file of their own, and
 * works out the bands, regions, times and keys that the competition windows share. Reading happens
 * at once on the caller, while adding a key is a job for the disk writer that reads, extends and
 * rewrites the whole file. Both go through ReadFrom, which keeps a missing or damaged file apart
 * from one that cannot be read now. The rules under Competition hold no state and work on their
 * arguments alone.
 */
#include "game/activities/competition/CompetitionRecords.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {

// The path follows the UID at the moment of the call, so each player has a separate list.
std::filesystem::path GameRewardList::File() {
    return Files::DataDirectory() / std::to_string(UserInfo::PlayerUID) / "GameEntryRewardList.wtf";
}

namespace {

// Nothing when the file is there but cannot be read now (no descriptor left, an input/output error): it is no
// damaged one, and must not be written over.
std::optional<GameRewardList> ReadFrom(const std::filesystem::path& file) {
    GameRewardList list;
    std::error_code failed;
    const std::optional<std::string> text = Files::Read(file, failed);
    if (!text && failed != std::errc::no_such_file_or_directory) {
        Log::Warning("the claimed competition rewards cannot be read now: {}", failed.message());
        return std::nullopt;
    }
    if (!text) return list;
    try {
        FromJson(ParseJson(*text), list);
    } catch (const std::exception& error) {
        Log::Warning("the claimed competition rewards cannot be read: {}", error.what());
        // Drops whatever the parser filled in before it threw, so a damaged file counts as an
        // empty list and the next Add replaces it.
        list = {};
    }
    return list;
}

}  // namespace

GameRewardList GameRewardList::Load() {
    return ReadFrom(File()).value_or(GameRewardList{});
}

// The save's own record of the prize keeps it from being paid twice while the list cannot be read.
void GameRewardList::Add(std::string key) {
    // The path is worked out here, before the job runs, so a later change of PlayerUID cannot send
    // the key to another player's file.
    DiskWriter::Hand([file = File(), key = std::move(key)] {
        std::optional<GameRewardList> read = ReadFrom(file);
        if (!read) return;
        GameRewardList& list = *read;
        if (list.Has(key)) return;
        list.m_strkey.push_back(key);
        if (!Files::WriteAtomic(file, PrintJson(ToJson(list))))
            Log::Warning("the claimed competition rewards could not be written");
    });
}

bool GameRewardList::Has(const std::string& key) const {
    return std::ranges::find(m_strkey, key) != m_strkey.end();
}

namespace Competition {

int RankBand(int place) {
    for (size_t band = 0; band < kRankBounds.size(); ++band) {
        // The bounds are exclusive: place 1 gives band 0, places 2 to 9 give band 1, and place 10
        // already gives band 2.
        if (kRankBounds[band] > place) return static_cast<int>(band);
    }
    return -1;
}

std::string RewardText(const std::vector<std::string>& rewards, int band) {
    if (band < 0 || band >= static_cast<int>(rewards.size()) || rewards[band].empty()) {
        Log::Warning("the competition names no reward for band {}", band);
        return "---";
    }
    return rewards[band];
}

MyPlaceType RegionOf(std::string_view location) {
    struct Area {
        std::vector<const char*> provinces;
        MyPlaceType region;
    };
    static const std::vector<Area> kAreas{
        {{"北京", "天津", "河北", "山西", "内蒙古"}, MyPlaceType::HuaBei},
        {{"广东", "广西", "海南"}, MyPlaceType::HuaNan},
        {{"台湾", "香港", "澳门"}, MyPlaceType::HuaNan},
        {{"山东", "江苏", "安徽", "浙江", "福建", "上海"}, MyPlaceType::HuaDong},
        {{"湖北", "湖南", "河南", "江西"}, MyPlaceType::HuaZhong},
        {{"辽宁", "吉林", "黑龙江"}, MyPlaceType::DongBei},
        {{"四川", "云南", "贵州", "西藏", "重庆"}, MyPlaceType::XiBu},
        {{"宁夏", "新疆", "青海", "陕西", "甘肃"}, MyPlaceType::XiBu},
    };
    for (const Area& area : kAreas) {
        for (const char* province : area.provinces) {
            // Only the beginning of the text counts, so a location must open with its province;
            // any other text, an empty one included, falls through to HuaZhong.
            if (location.starts_with(province)) return area.region;
        }
    }
    return MyPlaceType::HuaZhong;
}

bool LevelFits(GameEntryType tier, int level) {
    switch (tier) {
        case GameEntryType::Primary: return level <= 16;
        case GameEntryType::Middle: return level >= 17 && level <= 31;
        case GameEntryType::High: return level >= 32;
        default: return false;
    }
}

std::string WindowEnd(std::string_view start, std::string_view sessionEnd) {
    // With a start at 10:00, a session end at 11:00 gives 10:15, and one at 10:10 gives 10:10.
    const DateTime timeUp = WexoUtil::StringToDate(start).AddMinutes(kWindowMinutes);
    const DateTime end = WexoUtil::StringToDate(sessionEnd);
    return WexoUtil::DateToStr(timeUp < end ? timeUp : end);
}

std::string SessionEnd(const GameEntryInfo& session, std::string_view clock) {
    return WexoUtil::DateToStr(WexoUtil::GameTimeToDate(WexoUtil::StringToDate(clock), session.EndTime));
}

std::string RewardKey(const UserInfoM& registration) {
    // Parsing and printing the time again gives it one spelling, so the key does not hang on how
    // the registration wrote it.
    return WexoUtil::DateToStr(WexoUtil::StringToDate(registration.StartTime)) + "_" + registration.GameName;
}

bool SameMonthDay(std::string_view now, std::string_view old) {
    // The year and the time of day play no part in the comparison.
    return WexoUtil::StringToDate(now).ToString("MMdd") == WexoUtil::StringToDate(old).ToString("MMdd");
}

}  // namespace Competition
}  // namespace nv
