/*
 * Plays the tutorial in the running game, from a new player's welcome through the early lessons
 * and the shopping quest to the road that leads to the second place at level 6, and then the
 * separate guides and help pages. A Pilot holds the game and takes scripts or single taps, an
 * Angler casts and fights, and the outcome is read from the game's own static state and from what
 * Sight finds on the screen. ReachTheWelcome and ReachLevelSix bring a fresh pilot to the two
 * common starting points. Tests of an interrupted game play a first run to its end on a temporary
 * data folder and then start again on the same folder. Tests about layout repeat over several
 * screen sizes.
 */
#include <optional>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "game/tutorial/UICameraTriggerBlack.h"
#include "game/tutorial/windows/ViewTiny_Guide.h"
#include "game/tutorial/windows/ViewTiny_GuideVib.h"
#include "game/tutorial/windows/ViewTiny_Help.h"
#include "pilot/Angler.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Both pages of the welcome use this button: the first press changes the words, the second ends
// the welcome.
constexpr const char* kWelcomeButton = "ViewTiny_TutComplete/**/sure";
// Found on the screen while a guide holds the player to one control, so the tests wait for it
// before they press that control and check that it is gone afterwards.
constexpr const char* kOpening = "WeXo_MaskPanel/shade/opening";

// Starts from a new game. The welcome comes up after the quest window has been closed, here with
// the back key.
void ReachTheWelcome(Pilot& pilot) {
    pilot.Run("await ViewTiny_Quest \n wait 1 \n back \n await ViewTiny_TutComplete \n wait 1");
}

// One fish short of level 6.
PreparedSave AlmostLevelSix() {
    return {.level = 5, .adjust = [](SaveData_UserInfo& main, FishingPlayData&) {
                // A single point of experience is missing, so the next fish crosses the threshold.
                main.SetExp(GameData::GetMinExp(6) - 1);
            }};
}

// Needs a save that one fish lifts to level 6, such as AlmostLevelSix, since it waits for the
// level-up window after the sale. It returns with the guide's mask open on the first control of
// the road.
void ReachLevelSix(Pilot& pilot) {
    Angler angler(pilot);
    angler.GoFishing(1);
    angler.Cast();
    angler.Fight();
    pilot.Await("Success/**/sell");
    pilot.Run(
        "wait 2 \n tap Success/**/sell \n await ViewTiny_LevelUp \n wait 2 \n tap ViewTiny_LevelUp/**/yes");
    pilot.Await(kOpening);
    pilot.Wait(1);
}

TEST(Tutorial, ANewPlayerIsWelcomedAndTaughtToFish) {
    Pilot pilot;
    ReachTheWelcome(pilot);
    // The flag stays set over both pages and is cleared by the second press, together with
    // PreStart::FirstGuide.
    EXPECT_TRUE(Tut_Switch::sm_bFirstGruid);
    const std::string greeting = Sight::TextOf("ViewTiny_TutComplete/**/words");
    pilot.Tap(kWelcomeButton);
    EXPECT_NE(Sight::TextOf("ViewTiny_TutComplete/**/words"), greeting);
    pilot.Tap(kWelcomeButton);
    EXPECT_FALSE(Tut_Switch::sm_bFirstGruid);
    EXPECT_FALSE(PreStart::FirstGuide);

    pilot.Await("overReel/text");
    pilot.Tap(Vec2(400, 450));
    int frames = 0;
    // Steps frame by frame to measure how long the closing in lasts after the tap: 46 to 50 frames
    // pass.
    for (; UICameraTriggerBlack::Instance()->IsClosingIn(); ++frames) pilot.Step();
    EXPECT_NEAR(frames, 48, 2);

    pilot.Run("fish 8 \n expect catches == 8");
}

TEST(Tutorial, BackingOutOfEverythingAndLosingTheFirstFightLeavesTheReelWorking) {
    Pilot pilot;
    Angler angler(pilot);
    ReachTheWelcome(pilot);
    pilot.Back();
    angler.Cast();
    // Given a condition, the fight goes on only until it holds, which leaves the first fish on the
    // line for the loss below.
    angler.Fight(InGameStateCtrl::IsFighting);
    EXPECT_FALSE(Sight::Find("overReel/text"));
    // Sets the state directly, so that the loss doesn't depend on how the fight goes. The script
    // then checks that the lost fish was not counted and that the next one can be landed.
    InGameStateCtrl::SETCurrent(STATE_INGAME::LineBreaking);
    pilot.Run("expect catches == 0 \n fish 1");
}

TEST(Tutorial, AGameKilledDuringTheWelcomeCanBePlayedOn) {
    const TemporaryFolder folder;
    const std::vector<std::string> arguments{"--data-dir", folder.Path().string()};
    // Both scripts run on the same data folder, so the second one starts from whatever the killed
    // game had saved by then. It waits instead of naming a window, and goes on to land a fish.
    for (const char* script : {"await ViewTiny_Quest \n wait 1 \n back \n await ViewTiny_TutComplete \n kill",
                               "wait 10 \n fish 1 \n expect catches == 1"}) {
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

// The welcome introduces the reel under it: both of its pages stand between the top bar and the reel's
// halo, on the shortest screen as on the tallest, in either language.
class WelcomeOnAScreen : public testing::TestWithParam<std::tuple<std::pair<int, int>, const char*>> {};

TEST_P(WelcomeOnAScreen, LeavesTheReelAndTheTopBarInSight) {
    const auto& [size, language] = GetParam();
    PilotOptions options;
    options.game.size = {size.first, size.second};
    options.game.language = language;
    Pilot pilot(options);
    ReachTheWelcome(pilot);
    // The tap at the end of the first pass turns to the second page, and the one at the end of the
    // second pass closes the welcome, so both pages are measured with the same four rectangles.
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        pilot.Wait(1);
        // The engine's rectangles have their origin at the bottom of the screen.
        const std::optional<Rect> frame = ScreenRect(*Sight::Find("captainSays/frame"));
        const std::optional<Rect> captain = ScreenRect(*Sight::Find("captainSays/frame/captain"));
        const std::optional<Rect> bar = ScreenRect(*Sight::Find("top/bar/**/plate"));
        const std::optional<Rect> halo = ScreenRect(*Sight::Find("Reel/**/call"));
        ASSERT_TRUE(frame && captain && bar && halo);
        // As y grows upwards, the lower edge of the frame is compared with the upper edge of the
        // halo, and the top of the captain with the lower edge of the bar.
        EXPECT_GT(frame->Min().y, halo->Max().y);
        EXPECT_LT(captain->Max().y, bar->Min().y);
        pilot.Tap(kWelcomeButton);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WelcomeOnAScreen,
                         testing::Combine(testing::Values(std::pair(640, 1136), std::pair(640, 1386),
                                                          std::pair(640, 960), std::pair(768, 1024)),
                                          testing::Values("en", "zh")),
                         [](const auto& info) {
                             const auto size = std::get<0>(info.param);
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, which gives for instance "640x1136_en".
                             return fmt::format("{}x{}_{}", size.first, size.second, std::get<1>(info.param));
                         });

// A guiding hand is drawn whole, not cut at the screen's edge: as large on the screen as its picture is.
void ExpectWholeOnTheScreen(const char* path, std::pair<int, int> size) {
    const Ref<Node> hand = Sight::Find(path);
    ASSERT_TRUE(hand) << path;
    const std::optional<Rect> drawn = ScreenRect(*hand);
    const Ref<Widget> picture = hand->GetComponent<Widget>();
    ASSERT_TRUE(drawn && picture) << path;
    // Screens taller than 3:2 scale the interface by their width over 640 units, the others by
    // their height over 960. So 640x1136 (2272 > 1920) has 1 pixel to a unit, and 768x1024 (2048 <
    // 2304) has 1024 / 960, about 1.07.
    const bool isTall = size.second * 2 > size.first * 3;
    const float pixels = isTall ? size.first / 640.f : size.second / 960.f;  // for a unit of the interface
    const float whole = picture->Size().x * picture->Size().y * pixels * pixels;
    // Compares areas with 3 percent to spare for rounding: a hand that loses a tenth of its width
    // at the edge keeps 0.9 of its area and fails.
    EXPECT_GT(drawn->width * drawn->height, 0.97f * whole) << path << " cut at the screen's edge";
}

// The first catches' hand points at Keep, which stands low on a wide screen.
class FirstCatch : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FirstCatch, PointsAtKeepWithAWholeHand) {
    PilotOptions options{.seed = 2};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    pilot.Run("wait 3\ncast\nfight\nawait Success/**/tutorialHand/hand\nwait 1");
    ExpectWholeOnTheScreen("Success/**/tutorialHand/hand", GetParam());
    // The hand and its guide must not cover the button that they point at: Keep still has to take
    // a press.
    EXPECT_TRUE(Sight::PointToPress("Success/**/keep"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstCatch,
                         testing::Values(std::pair(540, 960), std::pair(640, 1136), std::pair(768, 1024)),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.first, info.param.second);
                         });

// Counts by the name of the picture, whichever guide the hand belongs to. A widget that is no
// Sprite gives a null reference and adds nothing.
int HandsShown() {
    int hands = 0;
    for (const Ref<Widget>& widget : VisibleWidgets()) {
        const Ref<Sprite> sprite = widget.As<Sprite>();
        hands += sprite && sprite->SpriteName() == "hand";
    }
    return hands;
}

// The shopping quest's tips lead to the bag; once the rod is bought there, a hand points at the way back.
// On every shape of screen the hand is on the control, and the control can be pressed; the tips' own hand at
// the rod's cell, at the screen's right edge, is whole.
class ShoppingQuest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShoppingQuest, ShowsTheWayToTheBagAndBack) {
    PilotOptions options;
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    Angler angler(pilot);
    ReachTheWelcome(pilot);
    angler.Finish();
    // Asks for the running quest anew on each call, because it changes as quests are claimed; a
    // reference kept from before a claim would still be the old quest.
    const auto running = [] {
        return RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::Place1_1);
    };
    angler.Catch(3);
    ASSERT_EQ(running()->Id(), "Q01003");
    angler.Cast();
    angler.Fight();
    // Completes the quest by hand rather than by play. The reward is then there to claim once the
    // fish is sold.
    running()->SetProgress(1);
    pilot.Run(
        "await Success/**/sell \n wait 2 \n tap Success/**/sell \n await main/claim \n wait 1 \n tap "
        "main/claim");
    pilot.Run("await main/confirm \n wait 1 \n tap main/confirm \n await ViewTiny_GuideInGame");
    // One hand points, the tips' own, from the frame they open in on: the copy of the cell leaves the cell's.
    for (int frame = 0; frame < 60; ++frame, pilot.Step()) ASSERT_EQ(HandsShown(), 1) << "frame " << frame;
    ExpectWholeOnTheScreen("ViewTiny_GuideInGame/**/cell/**/hand", GetParam());
    // The back key doesn't get the player past these tips: the cell is still there to be tapped on
    // the next line.
    pilot.Back();
    pilot.Tap("ViewTiny_GuideInGame/**/cell");
    pilot.AwaitThat("the bag", UISceneManager::IsBagOrStore);
    EXPECT_TRUE(UserInfo::UserData().m_bFirstShowGuideInGame);

    pilot.Run("wait 2 \n tap toShop \n wait 1 \n tap item0_2 \n wait 1 \n tap buyGold \n wait 1");
    pilot.Run(
        "tap ViewTiny_ShopBuyRodOption/**/yes \n await main/claim \n wait 1 \n tap main/claim \n wait 2");
    ASSERT_EQ(running()->Id(), "Q01005");
    // The hand taps at the middle of its ripple.
    const Ref<Node> ripple = pilot.Await("withBack/hand/ripple");
    const std::optional<Vec2> back = Sight::PointToPress("withBack/back");
    ASSERT_TRUE(back);
    // PointToPress gives a point as a tap takes it, while ScreenRect measures from the bottom of
    // the screen, so the point is flipped before the two are compared.
    EXPECT_TRUE(ScreenRect(*ripple)->Contains(Sight::Flipped(*back)));
    pilot.Tap(*back);
    pilot.AwaitThat("the water", [] { return !UISceneManager::IsBagOrStore(); });
    // The hand belongs to the way back alone and has to be gone once the player is at the water
    // again.
    EXPECT_FALSE(Sight::Find("withBack/hand"));
    pilot.Run("fish 1");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShoppingQuest,
                         testing::Values(std::pair(640, 1136), std::pair(640, 1386), std::pair(768, 1024),
                                         std::pair(540, 960)));

class LevelSixRoad : public testing::TestWithParam<std::pair<int, int>> {};

// Follows the road control by control. At each step the named control can be pressed and three
// others can't, which shows that the mask lets through only what the guide points at.
TEST_P(LevelSixRoad, LeadsToTheSecondPlace) {
    PilotOptions options{.save = AlmostLevelSix()};
    options.game.size = {GetParam().first, GetParam().second};
    Pilot pilot(options);
    ReachLevelSix(pilot);
    for (const char* control : {"withBack/back", "goFishing", "place2/1", "zqwzqw"}) {
        // Waits for both, as the control may already take presses before the mask has opened on
        // it, and the checks on the other controls mean something only under the mask.
        pilot.AwaitThat(control, [&] { return Sight::PointToPress(control) && Sight::Find(kOpening); });
        pilot.Wait(1);
        for (const char* other : {"m_sprReelIcon", "place1/0", "ViewTiny_PassStart/**/handbook"})
            EXPECT_FALSE(Sight::PointToPress(other)) << other << " beside " << control;
        pilot.Tap(control);
    }
    pilot.AwaitThat("the water", UISceneManager::IsInGame);
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_02");
    // The flag stands for the road being under way; left set, it would keep the later windows
    // waiting.
    EXPECT_FALSE(ViewTiny_LevelUp::qiangzhiyindao6);
    Angler(pilot).Finish();
    pilot.Await("dailyQuests/BlueHand");
    EXPECT_TRUE(Sight::PointToPress("dailyQuests"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelSixRoad,
                         testing::Values(std::pair(640, 1136), std::pair(640, 1386), std::pair(768, 1024),
                                         std::pair(540, 1200)));

// The globe's own start button ends the road as the place list's does, or the window queue would stay held.
TEST(Tutorial, TheRoadEndsAlsoWhenThePlaceIsEnteredFromTheGlobe) {
    Pilot pilot({.save = AlmostLevelSix()});
    ReachLevelSix(pilot);
    pilot.Tap("withBack/back");
    pilot.AwaitThat("home", UISceneManager::IsInMain);
    pilot.Wait(1);
    // Goes to the start panel of the place straight from the globe, without the place list that
    // the road otherwise leads through.
    TUI_WorldSphere::Instance()->PassStartInit(1, false);
    pilot.Run("await zqwzqw \n wait 1 \n tap zqwzqw");
    pilot.AwaitThat("the water", UISceneManager::IsInGame);
    EXPECT_FALSE(ViewTiny_LevelUp::qiangzhiyindao6);
    // The quest window comes through the queue, so its appearance shows that the queue moves
    // again.
    pilot.Await("ViewTiny_Quest");
}

// The angler follows the road by itself; the second fish of the new place teaches the drag.
TEST(Tutorial, TheSecondFishAfterTheRoadTeachesTheDrag) {
    Pilot pilot({.save = AlmostLevelSix()});
    Angler angler(pilot);
    ReachLevelSix(pilot);
    pilot.Run("fish 1");
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_02");
    // The lesson goes by the catches in the present place: with one landed there, the next cast
    // starts it, and with two the cast at the end no longer does.
    ASSERT_EQ(UserInfo::PlayData().m_nSceneCatchCnt, 1);
    angler.Cast();
    EXPECT_TRUE(Tut_Switch::sm_bTutorialDrag);
    angler.Fight([] { return InGameInfo::m_bInDragTime; });
    EXPECT_TRUE(InGameInfo::m_bInDragTime);
    angler.Finish();
    EXPECT_EQ(UserInfo::PlayData().m_nSceneCatchCnt, 2);
    angler.Cast();
    EXPECT_FALSE(Tut_Switch::sm_bTutorialDrag);
}

// From the very first cast, by input alone, to the drag lesson in the second place.
TEST(Tutorial, ANewPlayerIsLedIntoTheSecondPlaceAtLevelSix) {
    Pilot pilot;
    constexpr int kEnoughToCast = 10;
    while (UserInfo::UserData().Level() < 6) {
        // Fishing uses up energy, and the loop would run dry before level 6. Skipping time ahead
        // lets it refill.
        if (UserInfo::UserData().Energy() < kEnoughToCast) pilot.Run("skip 7200 \n wait 2");
        pilot.Run("fish 1");
    }
    // These two fish are landed in the second place, as the count of 2 there shows: the script's
    // own fishing has followed the road first.
    pilot.Run("skip 7200 \n wait 2 \n fish 2");
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_02");
    EXPECT_EQ(UserInfo::PlayData().m_nSceneCatchCnt, 2);
    EXPECT_FALSE(ViewTiny_LevelUp::qiangzhiyindao6);
}

// A new player who answers every window with the back key still lands fish after fish.
TEST(Tutorial, ANewPlayerWhoBacksOutOfEveryWindowStillFishes) {
    Pilot pilot;
    Angler angler(pilot);
    constexpr int kCatches = 10;
    constexpr const char* kReel = "m_sprReelIcon";
    // The bound on the turns makes a player who gets stuck fail the count at the end instead of
    // looping forever. Each turn looks at the screen afresh and does one thing, in a fixed order:
    // a locked screen is waited out, then popups are closed, and only then is there fishing.
    for (int turn = 0; turn < 900 && UserInfo::PlayData().m_nCatchCnt < kCatches; ++turn) {
        pilot.Wait(0.4f);
        if (ViewMask::IsLock()) continue;
        if (TinyPanelMgr::QueueSize() > 0) {
            pilot.Back();
        } else if (InGameStateCtrl::IsFishOn()) {
            angler.Fight();
        } else if (InGameStateCtrl::GETCurrent() == STATE_INGAME::Ready && Sight::PointToPress(kReel)) {
            pilot.Run("tap m_sprReelIcon \n wait 1.2");
            if (Sight::PointToPress(kReel)) pilot.Tap(kReel);
        } else {
            // What is not a popup: the result, the fail screen, a lesson's page.
            for (const char* button :
                 {"Success/**/sell", "Fail/**/quit", "lesson/tap", "MoviePage/**/screen"}) {
                // At most one button is pressed in a turn, since a press may change the screen and
                // the rest of the list would then be tried on something else.
                if (!Sight::PointToPress(button)) continue;
                pilot.Tap(button);
                break;
            }
        }
    }
    EXPECT_EQ(UserInfo::PlayData().m_nCatchCnt, kCatches);
}

// In the tension lesson a slack line is forgiven three times; the fourth is not, and the player plays on.
TEST(Tutorial, ANewPlayerWhoLetsTheLineGoSlackFourTimesIsNotStuck) {
    Pilot pilot;
    Angler angler(pilot);
    pilot.Run("fish 2");
    angler.Cast();
    angler.Fight([] { return InGameStateCtrl::GETCurrent() == STATE_INGAME::Fighting; });
    const auto isStopped = [] { return InGameCoreCtrl::Instance().IsPauseForBeginner(); };
    for (int slack = 1; slack <= 4; ++slack) {
        pilot.AwaitThat("the line to go slack", [&] {
            // The condition is evaluated again and again while the game runs, and sets the tension
            // to 0 each time; set once, it would soon be replaced by the game's own reckoning.
            EquipInfo::m_fCurTensCalc = 0;
            return isStopped() || InGameStateCtrl::GETCurrent() != STATE_INGAME::Fighting;
        });
        // The fourth time there is no pause to tap away: the fight has ended, and the count is
        // back at 0 instead of 4.
        if (slack == 4) break;
        EXPECT_EQ(InGameStateCtrl::Instance().m_UnHookNum, slack);
        pilot.Tap("Tension/**/tap");
        angler.AwaitState(STATE_INGAME::Fighting);
    }
    EXPECT_FALSE(Tut_Switch::sm_bTutUnHook);
    EXPECT_EQ(InGameStateCtrl::Instance().m_UnHookNum, 0);
    // A beginner is asked to hold the reel once more; a later player loses the fish.
    angler.Finish();
    // Read after the interrupted fish is over and done with, so the check holds whether or not
    // that one was landed.
    const int catches = UserInfo::PlayData().m_nCatchCnt;
    pilot.Run("fish 1");
    EXPECT_EQ(UserInfo::PlayData().m_nCatchCnt, catches + 1);
}

// A new player quits or is killed in the middle of each early lesson, and plays on after the restart.
class LessonCutShort : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(LessonCutShort, IsTaughtAgainAndThePlayerGoesOn) {
    const auto [catches, ending] = GetParam();
    const TemporaryFolder folder;
    const std::vector<std::string> arguments{"--data-dir", folder.Path().string()};
    // With catches at 2 and the ending "quit", the first script is "fish 2, cast, fight 6, expect
    // catches == 2, quit" and the second expects 3. So the first checks that the cut comes before
    // the fish is landed, and the second that the earlier catches were kept and one more can be
    // added.
    const std::string scripts[] = {
        fmt::format("fish {0} \n cast \n fight 6 \n expect catches == {0} \n {1}", catches, ending),
        fmt::format("wait 10 \n fish 1 \n expect catches == {}", catches + 1)};
    for (const std::string& script : scripts) {
        const PilotRun run = PilotRun::Of(arguments, script);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

// The constants serve as the number of fish landed before the cast that brings the lesson.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonCutShort,
                         testing::Values(std::pair(FirstCatches::kStrengthLesson, "quit"),
                                         std::pair(FirstCatches::kDistanceLesson, "kill"),
                                         std::pair(FirstCatches::kTensionLesson, "quit"),
                                         std::pair(FirstCatches::kStunLesson, "kill")));

// The killed run lands one fish in the second place and is cut short in the fight with the next.
// The saved count therefore stays at 1, and the first cast after the restart is again the one that
// teaches the drag.
TEST(Tutorial, AKillDuringTheDragLessonTeachesItAgain) {
    const TemporaryFolder folder;
    const PilotRun first =
        PilotRun::Of({"--data-dir", folder.Path().string(), "--save", "level7"},
                     "await goFishing \n gofishing 2 \n fish 1 \n cast \n fight 4 \n kill");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    PilotOptions options;
    // The options name only the folder and no prepared save, so the game goes on from what the
    // killed run left there.
    options.game.dataDirectory = folder.Path();
    Pilot pilot(options);
    Angler angler(pilot);
    pilot.Await("goFishing");
    angler.GoFishing(2);
    ASSERT_EQ(UserInfo::PlayData().m_nSceneCatchCnt, 1);
    angler.Cast();
    EXPECT_TRUE(Tut_Switch::sm_bTutorialDrag);
    angler.Finish();
    EXPECT_EQ(UserInfo::PlayData().m_nSceneCatchCnt, 2);
}

// The guides that lift or frame a control, on every shape of screen.
class GuideOnScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    // Reads the size from GetParam, so it can be called only while a parameterised test is
    // running.
    static PilotOptions On(PreparedSave save) {
        PilotOptions options{.save = std::move(save)};
        options.game.size = {GetParam().first, GetParam().second};
        return options;
    }
};

TEST_P(GuideOnScreen, TheSecondRunPointsAtTheFishingButton) {
    const auto secondRun = [](SaveData_UserInfo& main, FishingPlayData&) { main.m_LoginDay = 1; };
    Pilot pilot(On(PreparedSave{.level = 3, .adjust = secondRun}));
    pilot.Await(kOpening);
    pilot.Run("wait 1 \n tap goFishing");
    pilot.AwaitThat("the water", UISceneManager::IsInGame);
    EXPECT_FALSE(Sight::Find(kOpening));
}

TEST_P(GuideOnScreen, TheAquariumGuideLiftsEachButtonAndPutsItBack) {
    Pilot pilot(On(PreparedSave::Named("returning")));
    pilot.Run("gofishing");
    // Taken before the guide moves anything, to be compared at the end with the place where the
    // button is put back.
    const std::optional<Vec2> home = Sight::PointToPress("corner/list");
    Tut_Switch::sm_bTutAqua = true;
    Tut_Switch::TutAqua();
    // A second call while the guide is at its first step must not move it on, hence the index of
    // 1.
    Tut_Switch::TutAqua();
    EXPECT_EQ(Tut_Switch::tutIndex, 1);
    pilot.Run("wait 1 \n back");
    // The back key has not ended the guide: the reel stays out of reach until the steps have been
    // gone through.
    EXPECT_FALSE(Sight::PointToPress("m_sprReelIcon"));
    pilot.Run("tap minorPanel/list \n await minorPanel/aquarium \n wait 1");
    pilot.Tap("minorPanel/aquarium");
    // The guide lifts these one after another, so each is awaited before it is tapped; the last
    // one leads back to the water.
    for (const char* button : {"minorPanel/sellAll", "minorPanel/sell", "minorPanel/back"}) {
        pilot.Await(button);
        pilot.Wait(1);
        pilot.Tap(button);
    }
    pilot.AwaitThat("the water", UISceneManager::IsInGame);
    Angler(pilot).Finish();
    EXPECT_FALSE(Tut_Switch::sm_bTutAqua);
    EXPECT_EQ(Sight::PointToPress("corner/list"), home);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideOnScreen,
                         testing::Values(std::pair(640, 1136), std::pair(640, 1386), std::pair(768, 1024)));

TEST(Tutorial, EachHelpFilmHasAPage) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home");
    SingleView<ViewTiny_Help>::Instance()->In();
    for (const char* topic : {"Cast", "Fight", "Stun", "Drag"}) {
        pilot.Tap(fmt::format("film{}", topic));
        pilot.Await("MoviePage/**/words");
        EXPECT_THAT(Sight::TextFaults(), testing::IsEmpty());
        // The page has to be closed before the next film can be tapped, and one left open would
        // count as a popup at the end.
        pilot.Tap("MoviePage/screen");
    }
    pilot.Run("tap ViewTiny_Help/**/close \n expect popups == 0");
}

TEST(Tutorial, ThePagedGuideAndTheVibrationPrompt) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home");
    SingleView<ViewTiny_Guide>::Instance()->ShowIt();
    pilot.Wait(1);
    // The guide opens on its fourth page, so one press of next reaches the last page and another
    // closes the window.
    EXPECT_EQ(Sight::TextOf("ViewTiny_Guide/**/progress"), "4/5");
    pilot.Run("tap ViewTiny_Guide/**/next \n wait 1");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Guide/**/progress"), "5/5");
    pilot.Run("tap ViewTiny_Guide/**/next \n wait 1 \n expect popups == 0");

    SingleView<ViewTiny_GuideVib>::Instance()->Show();
    pilot.Tap("ViewTiny_GuideVib/**/off");
    EXPECT_FALSE(UserInfo::SetData().m_bVIB);
    SingleView<ViewTiny_GuideVib>::Instance()->Show();
    pilot.Run("wait 1 \n back");
    // Leaving the prompt with the back key counts as a yes: it turns on again what the off button
    // had turned off just before.
    EXPECT_TRUE(UserInfo::SetData().m_bVIB);
}

}  // namespace
}  // namespace nv
