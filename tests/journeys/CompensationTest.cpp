// The compensation gift, opened as an event would open it.

#include <gtest/gtest.h>

#include "game/player/UserInfo.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

// Kills the game right after the tap on the gift, with no wait between, then starts it again on
// the same data folder to see what reached the disk.
TEST(CompensationAfterAKill, TheGiftAndItsMarkAreSavedTogetherAndItIsNotTakenTwice) {
    const TemporaryFolder data;
    const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                        "home\nwait 1\nrewards compensation\nwait 1\ntap take\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // No save is named here, so this run starts from what the first one left.
    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run("home\nwait 1");
    const PreparedSave rich = PreparedSave::Named("rich");
    const SaveData_UserInfo& saved = UserInfo::UserData();
    EXPECT_TRUE(saved.m_GiftComponAtion);
    // The sums are exact, so a gift lost or paid twice fails here.
    EXPECT_EQ(saved.Jewel(), rich.jewels + 110);
    EXPECT_EQ(saved.Gold(), rich.gold + 225000);

    pilot.Run("rewards compensation\nwait 1");
    EXPECT_FALSE(Sight::PointToPress("ViewTiny_CompenAtion/**/take"));
    EXPECT_EQ(Sight::TextOf("ViewTiny_CompenAtion/**/take/text"), "Taken");
}

}  // namespace
}  // namespace nv
