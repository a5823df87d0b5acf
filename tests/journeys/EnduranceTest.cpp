// Short runs of what scripts/soak does at length, and the dead ends that it has found.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

class MonkeyTest : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyTest, AFishCanStillBeLandedAfterRandomInputAtHomeInAFightAndOnItsResult) {
    Pilot pilot({.save = PreparedSave::Named(GetParam())});
    pilot.Run(R"(
        home
        monkey 150
        recover
        cast
        monkey 15
        recover
        cast
        fight
        monkey 40
        recover
        fish 1)");
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest, testing::Values("returning", "late"));

TEST(EnduranceTest, TheBackKeyClosesThePauseWindowsQuestionThoughTheClockStands) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run(R"(
        gofishing
        cast
        fight 3
        tap pauseCorner/pause
        tap ViewTiny_GamePause/**/stop
        wait 1
        expect popups == 2
        back
        wait 1
        expect popups == 1
        tap ViewTiny_GamePause/**/continue
        fish 1)");
}

TEST(EnduranceTest, TheChestButtonAtTheWaterGivesTheReelBack) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run(R"(
        gofishing
        tap ViewInner_InGameAction/**/list
        wait 1
        tap ViewInner_InGameAction/**/chests
        wait 3
        fish 1)");
}

// Home settles its own view on arrival, while the aquarium's way back is still under way; that way back used
// to settle it again later, over a window opened meanwhile, and a second window could then open over the
// first. The back key then offered to leave the game, and the bag could not be closed. The bag is opened the
// moment input is free.
TEST(EnduranceTest, TheBagOpenedJustAfterTheAquariumClosesWithTheBackKey) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run(R"(
        home
        tap aquarium
        wait 4
        back
        tap bag)");
    pilot.AwaitThat("the bag to open", [] {
        EXPECT_FALSE(Sight::PointToPress("handbook")) << "a second window could open over the bag";
        return !ViewMask::IsLock();
    });
    pilot.Run(R"(
        wait 3
        expect popups == 1
        back
        wait 1.5
        expect popups == 0
        gofishing
        fish 1)");
}

// The list of a delivered pack asks whether to open the bag. At home after a visit to the water, the answer
// took the water's way, as the water's view outlives its scene: the bag came after the water's controls had
// slid away, with input free meanwhile. The monkey opened the challenge in that gap, the bag came in over it,
// and the back key then closed the challenge beneath and next offered to leave the game: the bag could not be
// closed. At home the bag now opens at once, and holds the input as it comes in.
TEST(EnduranceTest, TheBagOfADeliveredPackOpensAtOnceAtHomeAfterAVisitToTheWater) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("gofishing\ntap ViewInner_CommonTop/**/back\nwait 3");
    const std::optional<Vec2> challenge = Sight::PointToPress("challenge");
    ASSERT_TRUE(challenge);
    FaHuoXiTong::SetCommonText({}, false);
    pilot.Run("wait 1\ntap ViewTiny_Common/**/right\nwait 0.2");  // as the dialog has closed
    pilot.Tap(*challenge);
    pilot.Run(R"(
        wait 2
        expect popups == 1
        back
        wait 1.5
        expect popups == 0
        expect scene == UIMain
        gofishing
        fish 1)");
}

// The monkey once closed the place list through the top bar's back button while a place's window was open
// over it; that window's "Go fishing" then reached for the list and threw, half way into the scene change.
TEST(EnduranceTest, APlaceCanBeVisitedThoughItsListClosedBeneathIt) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(R"(
        home
        tap goFishing
        wait 2
        tap place1/**/card
        wait 2)");
    ViewTiny_GoFishing::Instance->Exit();
    pilot.Run(R"(
        wait 2
        tap ViewTiny_PassStart/**/zqwzqw
        wait 8
        expect scene == Fishing
        fish 1)");
}

// A lesson can stop the clock while the bag is open at the water. The bag's closing, and the water's taking
// back of the reel, then held the input lock until the clock went on: for good, in the monkey's run.
TEST(EnduranceTest, TheBagAtTheWaterClosesAndFreesTheInputWhileTheClockStands) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run(R"(
        gofishing
        tap equipment/**/Bait_0001_01
        wait 2
        expect popups == 1)");
    Time::SetScale(0);
    pilot.Run(R"(
        back
        wait 3
        expect popups == 0
        expect locked == false)");
    Time::SetScale(1);
    pilot.Run("fish 1");
}

// The same for every popup: their shared opening and closing effects ran in game time.
TEST(EnduranceTest, ThePopupToBuyEnergyClosesWhileTheClockStands) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run(R"(
        gofishing
        tap Energy
        wait 2
        expect popups == 1)");
    Time::SetScale(0);
    pilot.Run(R"(
        tap ViewTiny_BuyCharge/**/close
        wait 3
        expect popups == 0
        expect locked == false)");
    Time::SetScale(1);
}

// The fight ends in the very frame in which the pause stops the clock: a fish that leaps no more, such as a
// key, shows the fail screen at once, over the pause. Nothing is left to pause, so the pause closes and the
// clock runs. Before, a retry, which waits on the clock, stood for ever over the pause that the fail screen
// covers; and over a landed fish the pause offered to let it go.
TEST(EnduranceTest, AFightThatEndsAsThePauseOpensClosesThePause) {
    const auto pauseAndEnd = [](Pilot& pilot, STATE_INGAME end) {
        pilot.Run(R"(
            gofishing
            cast
            fight 3
            tap pauseCorner/pause)");
        TargetFishInfo::m_nJumpOdds = 0;
        InGameStateCtrl::SETCurrent(end);
    };
    for (const char* answer : {"quit", "again"}) {
        SCOPED_TRACE(answer);
        Pilot pilot({.save = PreparedSave::Named("level7")});
        pauseAndEnd(pilot, STATE_INGAME::LineBreaking);
        pilot.Run(fmt::format(R"(
            await Fail/**/{0}
            wait 1
            expect popups == 1
            tap Fail/**/{0}
            wait 2
            expect popups == 0
            fish 1)",
                              answer));
    }
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pauseAndEnd(pilot, STATE_INGAME::Landing);
    pilot.Run(R"(
        await Success/**/sell
        wait 1
        expect popups == 0
        fish 1)");
}

// A counted hold of the input lock that an animation takes lets go when its window or view goes before the
// end, however it goes: the chest's draw, or the cast meter's wait when the scene changes.
TEST(EnduranceTest, AnAnimationCutShortByTheEndOfItsWindowLetsTheInputGo) {
    {
        Pilot pilot({.save = PreparedSave::Named("rich")});
        pilot.Run(R"(
            home
            wait 1
            tap toggle
            tap chest
            wait 2
            give Key_0101_10 1
            tap keyDraw
            wait 0.5
            expect locked == true)");
        SingleView<ViewTiny_Chest>::Existing()->GetNode().SetActive(false);
        pilot.Run("wait 1\nexpect locked == false");
    }
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("gofishing\ntap m_sprReelIcon\nexpect locked == true");
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    pilot.Run("wait 3\nexpect scene == UIMain\nexpect locked == false");
}

}  // namespace
}  // namespace nv
