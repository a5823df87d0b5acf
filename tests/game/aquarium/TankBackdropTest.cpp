// Which painting stands behind each tank.

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

TEST(TankBackdrop, FollowsTheTanksNumberAtAnySizeAndKeepsANumberItDoesNotKnow) {
    const TestPlayer player;
    const struct {
        const char* tank;
        // The digits between the underscores choose the painting, and the ones after them play no
        // part. 0009 has no painting of its own and comes through as 9, while 000x and a bare Aq
        // give 0.
        int backdrop;
    } cases[] = {{"Aq_0001_01", 3}, {"Aq_0002_03", 4}, {"Aq_0003_01", 7}, {"Aq_0004_01", 6},
                 {"Aq_0005_02", 1}, {"Aq_0006_01", 2}, {"Aq_0007_01", 5}, {"Aq_0009_01", 9},
                 {"Aq_000x_01", 0}, {"Aq", 0}};
    for (const auto& [tank, backdrop] : cases) {
        EXPECT_EQ(AquaCoreCtrl::GetAquaBgName(tank),
                  "Texture/Aquarium/AquariumBk_" + std::to_string(backdrop))
            << tank;
    }
    // An empty name falls back to the main tank, here number 0006, whose painting is 2.
    UserInfo::AquaData().m_strMainAquaID = "Aq_0006_01";
    EXPECT_EQ(AquaCoreCtrl::GetAquaBgName(""), "Texture/Aquarium/AquariumBk_2");  // the main tank's
}

}  // namespace

}  // namespace nv
