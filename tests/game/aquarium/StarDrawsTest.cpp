// The hourly draws among the fish of a tank.

#include <memory>

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "engine/core/DateTime.h"
#include "game/aquarium/StarDraws.h"

namespace nv {
namespace {

TEST(StarDraws, OnlyFishThatHaveWaitedAWholeHourCanBeMarked) {
    const TestPlayer player;
    AquaFishList fish;
    // The first fish has waited 54 minutes and the second five hours, so the second alone can be
    // drawn.
    for (const double hours : {0.9, 5.0}) {
        fish.push_back(std::make_shared<FishingAquaFish>());
        fish.back()->m_strStartDate = DateTime::Now().AddHours(-hours).ToString();
    }
    RunStarDraws(fish);
    EXPECT_FALSE(fish[0]->m_bForward);
    EXPECT_TRUE(fish[1]->m_bForward);
    // Nothing above sets the update date, so the run itself must fill it from the start date.
    EXPECT_EQ(fish[0]->m_strUpdateDate, fish[0]->m_strStartDate);
}

}  // namespace

}  // namespace nv
