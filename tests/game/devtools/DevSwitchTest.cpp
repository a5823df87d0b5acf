/*
 * Checks that a switch starts off, that its name turns it on, that turning all off clears it, and
 * that an unknown name throws.
 */
#include <gtest/gtest.h>

#include "game/devtools/DevSwitch.h"

namespace nv {
namespace {

const DevSwitch kTestSwitch{"test-switch", "For this test"};

TEST(DevSwitchTest, DeveloperSwitchesAreOffUntilTurnedOnByName) {
    EXPECT_FALSE(kTestSwitch.IsOn());
    DevSwitch::Set("test-switch", true);
    EXPECT_TRUE(kTestSwitch.IsOn());
    DevSwitch::TurnAllOff();
    EXPECT_FALSE(kTestSwitch.IsOn());
    EXPECT_THROW(DevSwitch::Set("no-such-switch", true), std::invalid_argument);
}

}  // namespace
}  // namespace nv
