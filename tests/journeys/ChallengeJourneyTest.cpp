// The challenge as a player of level 7 meets it: the map, a chapter's five fish, the claim and its rewards,
// the next chapter opened, one reset a day, and no reset without the server.

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/activities/windows/ViewTiny_ChallengeOpen.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Drives the game's windows with a Pilot's script lines, then checks both the screen, through
// Sight, and the player state behind it in UserInfo. In the first two tests the chapter window's
// main button is the thread: it reads Start, Claim, Reset or Reset used today as the chapter's
// saved state changes, and the window must be open when it is read. Chapter 1 on the map is index
// 0 of m_listChallengeState. The last test builds its notice window directly and checks what that
// changes in UserInfo.
std::string MainButtonText() {
    return Sight::Find("ViewTiny_ChallengeShow/**/main/text")->GetComponent<Label>()->Text();
}

TEST(ChallengeJourney, FiveFishCompleteAChapterWhoseClaimPaysAndOpensTheNext) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("home\nwait 1\ntap challenge\nwait 2\ntap chapter1/island\nwait 1.5");
    EXPECT_EQ(MainButtonText(), "Start");
    EXPECT_FALSE(Sight::PointToPress("chapter2/island")) << "locked";
    pilot.Run("tap ViewTiny_ChallengeShow/**/main\nawait m_sprReelIcon 20\nwait 1");
    ASSERT_TRUE(TUI_WorldSphere::sm_bChallenge);

    Angler angler(pilot);
    for (int fish = 1; fish <= 5; ++fish) {
        SCOPED_TRACE(fish);
        angler.Cast();
        // One point of health left keeps the fight short. It is set after the cast and inside the
        // loop, because every round has a fish of its own.
        TargetFishInfo::m_fCurHP = 1;
        angler.Fight();
        pilot.Await("Success/**/complete");
        pilot.Wait(3);
        pilot.Tap("Success/**/complete");
        pilot.Wait(3);
    }
    EXPECT_EQ(UserInfo::Instance().m_listChallengeState[0], FiveFishState::Complete);
    pilot.Await("ViewTiny_ChallengeShow/**/main", 20);
    pilot.Wait(1);
    EXPECT_EQ(MainButtonText(), "Claim");

    const int gold = UserInfo::UserData().Gold();
    pilot.Run("tap ViewTiny_ChallengeShow/**/main\nawait ViewTiny_ChallengeReward/**/sure\nwait 1.5");
    EXPECT_GT(UserInfo::UserData().Gold(), gold) << "paid with the claim, before the confirm";
    // Read again so that the confirm is measured against the balance after the claim, not the one
    // before it.
    const int paid = UserInfo::UserData().Gold();
    pilot.Run("tap ViewTiny_ChallengeReward/**/sure\nwait 3");
    EXPECT_EQ(UserInfo::UserData().Gold(), paid) << "the confirm pays nothing more";
    // The claim takes chapter 1 from Complete to Reset and puts chapter 2 at its first fish, so
    // the island that was locked at the start can now be pressed.
    EXPECT_EQ(UserInfo::Instance().m_listChallengeState[0], FiveFishState::Reset);
    EXPECT_EQ(UserInfo::Instance().m_listChallengeState[1], FiveFishState::FishOne);
    EXPECT_TRUE(Sight::PointToPress("chapter2/island"));
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST(ChallengeJourney, AChapterIsResetOnceADayAndNotWithoutTheServer) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("home\nwait 1");
    UserInfo& user = UserInfo::Instance();
    // These calls stand in for playing the chapter through: it is left claimed, with one reset to
    // spend.
    user.StateSaveChanllenge(0, FiveFishState::Reset);
    user.ResetSaveChanllenge(0, ResetPassState::CanInto);
    user.SaveAllResetTime(0, AllResetTime::OneTime);
    pilot.Run("tap challenge\nwait 2\ntap chapter1/island\nwait 1.5");
    EXPECT_EQ(MainButtonText(), "Reset");

    pilot.Run("server down\ntap ViewTiny_ChallengeShow/**/main\nwait 2");
    EXPECT_FALSE(Sight::Find("ViewTiny_ChallengeReset"));
    EXPECT_EQ(user.m_listChallengeState[0], FiveFishState::Reset) << "no reset without the server's time";
    pilot.Run(
        "server up\nwait 3\ntap ViewTiny_ChallengeShow/**/main\nawait ViewTiny_ChallengeReset/**/sure\n"
        "tap ViewTiny_ChallengeReset/**/sure\nwait 1");
    EXPECT_EQ(user.m_listChallengeState[0], FiveFishState::FishOne);
    EXPECT_EQ(UserInfo::ResetTimeAll, AllResetTime::NotTime);
    EXPECT_EQ(MainButtonText(), "Start");

    // Only the state goes back to Reset; the day's count stays at NotTime, so the label differs
    // from the plain Reset seen earlier. The window is already open, so its button is set up again
    // by hand.
    user.StateSaveChanllenge(0, FiveFishState::Reset);
    SingleView<ViewTiny_ChallengeShow>::Existing()->_InitBtnPlaces();
    EXPECT_EQ(MainButtonText(), "Reset used today");
}

// Nothing in the game opens the notice that the mode has opened; it is built all the same.
TEST(ChallengeJourney, TheOpeningNoticeOpensTheModeAtLevelSeven) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 1");
    SingleView<ViewTiny_ChallengeOpen>::New()->Init();
    pilot.Wait(1);
    EXPECT_FALSE(Sight::Find("ViewTiny_ChallengeOpen/**/go")) << "level 3 is too low";
    UserInfo::UserData().SetLevel(7);
    // Cleared first, so that the true found below comes from the second Init.
    UserInfo::IsOpenChallenge = false;
    SingleView<ViewTiny_ChallengeOpen>::New()->Init();
    pilot.Run("await ViewTiny_ChallengeOpen/**/go\nwait 1");
    EXPECT_TRUE(UserInfo::IsOpenChallenge);
    EXPECT_EQ(UserInfo::UserData().m_strChallengeResetDate, "2027/03/01");
    pilot.Run("tap ViewTiny_ChallengeOpen/**/go\nwait 1");
    EXPECT_FALSE(Sight::Find("ViewTiny_ChallengeOpen"));
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
