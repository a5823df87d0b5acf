// A new player's road to the second place, played as a person would: scripts/balance plays the rest.

#include <sstream>

#include <gtest/gtest.h>

#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "pilot/Career.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

TEST(Balance, ANewPlayerFinishesTheFirstPlaceAndEntersTheSecondByPlayAlone) {
    Pilot pilot;
    std::ostringstream report;
    Career career(pilot, report);
    career.Play(2, true);

    ASSERT_EQ(MapInfo::CurPlace()->m_iNO, 2) << report.str();
    const PlaceRecord& first = career.Places().front();
    EXPECT_TRUE(first.questsDone) << report.str();
    EXPECT_TRUE(first.bossLanded) << report.str();
    EXPECT_LT(career.FirstCatchSeconds(), 120);
    const int tired = career.LevelWhenEnergyRanOut();
    EXPECT_TRUE(tired == 0 || tired >= 6) << tired;
    EXPECT_GE(UserInfo::UserData().Level(), 6);

    // Most of the ordinary fish are landed, and none of them in a moment.
    ASSERT_GT(first.ordinaryFights, 0);
    const double landed = static_cast<double>(first.ordinaryLanded) / first.ordinaryFights;
    EXPECT_GE(landed, 0.7) << report.str();
    EXPECT_LE(landed, 0.95) << report.str();
}

}  // namespace
}  // namespace nv
