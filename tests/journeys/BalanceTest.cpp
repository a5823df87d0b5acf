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

}  // namespace
}  // namespace nv
