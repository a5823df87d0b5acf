// A new player's road to the second place, played as a person would: scripts/balance plays the rest.

#include <algorithm>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "pilot/Career.h"
#include "pilot/Pilot.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

TEST(Balance, ANewPlayerReachesTheSecondPlaceByPlayAlone) {
    Pilot pilot;
    std::ostringstream report;
    Career career(pilot, report);
    career.Play(2, true);

    ASSERT_EQ(MapInfo::CurPlace()->m_iNO, 2) << report.str();
    // The road that opens at level 6 leads on before the first place's last quests are done.
    const PlaceRecord& first = career.Places().front();
    EXPECT_LT(career.FirstCatchSeconds(), 120);
    const int tired = career.LevelWhenEnergyRanOut();
    EXPECT_TRUE(tired == 0 || tired >= 6) << tired;
    EXPECT_GE(UserInfo::UserData().Level(), 6);

    // Most of the fish past the lessons are landed, and none of them in a moment: one game is too few to
    // pin the share that scripts/balance measures over five.
    ASSERT_GT(first.ordinaryFights, 0);
    EXPECT_GE(first.ordinaryLanded, first.ordinaryFights * 6 / 10) << report.str();
    std::vector<float> seconds = first.fightSeconds;
    std::ranges::sort(seconds);
    EXPECT_GE(seconds[seconds.size() / 2], 8) << report.str();
}

// The lessons of the first catches, played by the seeds of scripts/balance on the live configuration, up to
// the second place: the pilot's lesson watch fails a frame where a message of the fight, a note or the pin
// covers what the fight is read by, and a fight's message once met the tension's warning there.
class LessonsOfASeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(LessonsOfASeed, ArePlayedWithNothingCoveringWhatTheFightIsReadBy) {
    PilotOptions options{.seed = GetParam()};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    Pilot pilot(options);
    std::ostringstream report;
    Career career(pilot, report);
    career.Play(2, true);
    EXPECT_EQ(MapInfo::CurPlace()->m_iNO, 2) << report.str();
}

INSTANTIATE_TEST_SUITE_P(Balance, LessonsOfASeed, testing::Values(1, 2, 5));

// On the live configuration, the round at home of a player who never pays: each gift once a day, and the
// next day's again.
TEST(Balance, AFreePlayerCollectsItsDailyGiftsOnceADay) {
    PilotOptions options{.save = PreparedSave::Named("returning")};
    options.game.serverConfig = standin::ServerConfig::ShippedFile();
    Pilot pilot(options);
    pilot.Run("home\ndismiss\ngive Key_0101_10 2");
    std::ostringstream report;
    Career career(pilot, report);
    const SaveData_UserInfo& player = UserInfo::UserData();
    const int jewels = player.Jewel();

    career.CollectAtHome();
    const auto& gains = career.GainsBySource();
    const auto times = [&](const char* source) {
        return gains.contains(source) ? gains.at(source).times : 0;
    };
    EXPECT_EQ(times("energy_gift"), 1) << report.str();
    EXPECT_EQ(times("signin7"), 1);
    EXPECT_EQ(times("wheel"), 1);
    EXPECT_EQ(times("chest"), 2);
    EXPECT_EQ(player.BoxKey_Copper(), 0);
    EXPECT_GT(gains.at("chest").items + gains.at("chest").energy, 0);
    EXPECT_EQ(player.Jewel(), jewels + 10 + gains.at("wheel").jewels);

    // Later the same day, nothing is given again.
    pilot.Run("skip 3600\nwait 1");
    career.CollectAtHome();
    EXPECT_EQ(times("energy_gift") + times("signin7") + times("wheel"), 3) << report.str();

    // The next day, the calendar's second day and a free turn; the energy gift shows once the home screen
    // comes back from another window.
    pilot.Run("pause\nskip 86400\nresume\nwait 2\ntap bag\nwait 2\nback\nwait 2");
    career.CollectAtHome();
    EXPECT_EQ(times("signin7"), 2) << report.str();
    EXPECT_EQ(gains.at("signin7").jewels, 10 + 15);
    EXPECT_EQ(times("wheel"), 2);
    EXPECT_EQ(times("energy_gift"), 2);
}

}  // namespace
}  // namespace nv
