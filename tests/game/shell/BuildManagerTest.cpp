/*
 * Pins three things InitConfig sets: a channel's id found by exact name, the inner version read as
 * a number, and the exception for a non-numeric one.
 */
#include <gtest/gtest.h>

#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

TEST(BuildManager, KnowsChannelsByTheirExactName) {
    EXPECT_EQ(BuildManager::GetChannelId(), 0);
    // "OPPO" yields 0, as before configuration.
    for (const auto& [channel, id] : {std::pair{"nearme.gamecenter", 1002}, {"OPPO", 0}, {"nuvi", 60002}}) {
        BuildManager::InitConfig("sdk", channel, "1.2.3", "b", "7");
        EXPECT_EQ(BuildManager::GetChannelId(), id);
    }
    EXPECT_EQ(BuildManager::GetInnerVersion(), 7);
    EXPECT_THROW(BuildManager::InitConfig("sdk", "mi", "1.2.3", "b", "seven"), std::invalid_argument);
}

}  // namespace
}  // namespace nv
