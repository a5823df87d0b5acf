// The windows around a cast, in the running game: the action bar, the result, the fail screen and the pause.

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/aquarium/UserAquaData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/MapData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Angler.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using enum STATE_INGAME;

// Plays casts at stage 1 up to the window under test, then works its buttons and compares the
// player's gold, energy and items. Land, Lose and Pause each begin with a cast of their own and
// return when their window is up. Amounts must therefore be read before or after them, depending
// on whether the cost of the cast belongs to the check.
class FishingResultsTest : public testing::Test {
protected:
    FishingResultsTest() { angler.GoFishing(1); }

    // Swaps what is on the line for this, as the fight ends.
    void Land(const std::string& id, const std::string& drop = {}) {
        angler.Cast();
        TargetFishInfo::m_fCurHP = 1;
        angler.Fight();
        // The fish on the line and the rolled result are separate records, so both get the new id.
        // This has to happen between the end of the fight and the result window, which is awaited
        // only afterwards.
        TargetFishInfo::SetFishData(id);
        ResData_TryFish& roll = *UserInfo::m_lastFishRes;
        roll.m_strFishID = id;
        roll.m_strDropItemID = drop;
        // An empty drop id goes with a count of 0, any other with 1.
        roll.m_iDropItemCount = drop.empty() ? 0 : 1;
        pilot.Await("Success/**/lblName");
        // The name appears before the window has settled, so the helper waits before a test
        // presses anything.
        pilot.Wait(4);
    }

    void Lose() {
        angler.Cast();
        angler.AwaitState(LineBreaking);
        pilot.Await("Fail/**/again");
        pilot.Wait(1);
    }

    void Pause() {
        angler.Cast();
        pilot.Tap("pause");
        pilot.Await("ViewTiny_GamePause/**/continue");
    }

    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    Angler angler{pilot};
    SaveData_UserInfo& user = UserInfo::UserData();
};

TEST_F(FishingResultsTest, ASaleIsPaidOnceAndTheLandingCostsEnergy) {
    const int energy = user.Energy();
    Land("Fish_01_01_04");
    // The energy was read before Land, so the 5 points cover the cast and the landing together.
    EXPECT_EQ(user.Energy(), energy - 5);
    const int gold = user.Gold();
    const int exp = user.Exp();
    // The button is fetched before the tap, because the sale closes its window. The second click
    // goes straight to the button, as a very quick double tap would.
    const Ref<OnclickEnhance> sell = Sight::Find("Success/**/sell")->GetComponent<OnclickEnhance>();
    pilot.Tap("Success/**/sell");
    sell->CallClick();
    angler.AwaitState(Ready);
    // Had both clicks been paid, the gold and the experience would have risen by twice the reward.
    EXPECT_EQ(user.Gold(), gold + UserInfo::m_lastFishRes->m_iRewardGold);
    EXPECT_EQ(user.Exp(), exp + UserInfo::m_lastFishRes->m_iRewardExp);
}

// The letter of a catch's size grows with the grade.
TEST_F(FishingResultsTest, TheGradeLetterTakesTheSizeOfItsGrade) {
    angler.Cast();
    TargetFishInfo::m_fCurHP = 1;
    angler.Fight();
    // The grade is replaced after the fight and before the window shows it.
    UserInfo::m_lastFishRes->m_iFishGrade = 3;
    pilot.Await("Success/**/lblName");
    pilot.Wait(4);
    const Ref<Sprite> letter = Sight::Find("Success/**/grade/sprGradeS")->GetComponent<Sprite>();
    EXPECT_EQ(letter->SpriteName(), "B");
    EXPECT_EQ(letter->Size(), Vec2(118, 56));
    EXPECT_EQ(letter->GetNode().LocalPosition(), Vec3(-38, -3, 0));
}

// Each letter, the Christmas one too, is drawn in the shape of the size that its grade gives it, so that
// none is squeezed.
TEST_F(FishingResultsTest, EveryGradeLetterIsDrawnInTheShapeItIsShownIn) {
    // Rounds 1 to 6 are the ordinary grades. Round 7 is the Christmas letter, which is shown with
    // grade 1 and the activity flag.
    for (int grade = 1; grade <= 7; ++grade) {
        SCOPED_TRACE(grade);
        const bool christmas = grade == 7;
        angler.Cast();
        TargetFishInfo::m_fCurHP = 1;
        angler.Fight();
        UserInfo::m_lastFishRes->m_iFishGrade = christmas ? 1 : grade;
        TUI_WorldSphere::sm_bChristmasActivities = christmas;
        pilot.Await("Success/**/lblName");
        pilot.Wait(4);
        const Ref<Sprite> letter = Sight::Find("Success/**/grade/sprGradeS")->GetComponent<Sprite>();
        const SpriteFrame* drawing = Atlas::Find(letter->SpriteName());
        // A missing drawing stops the test here, before its size is read.
        ASSERT_TRUE(drawing) << letter->SpriteName();
        // The ratios are compared, not the sizes: a letter shown at 118 by 56 needs a drawing
        // about 2.11 times as wide as it is high.
        EXPECT_NEAR(drawing->size.x / drawing->size.y, letter->Size().x / letter->Size().y, 0.01f)
            << letter->SpriteName();
        if (christmas) break;
        pilot.Tap("Success/**/sell");
        angler.AwaitState(Ready);
    }
}

TEST_F(FishingResultsTest, AKeptFishIsInTheTankOnDisk) {
    Land("Fish_01_01_04");
    pilot.Tap("Success/**/keep");
    // The save is loaded again first, so that the check looks at what was stored and not at what
    // the running game remembers.
    UserInfo::Instance().LoadX();
    EXPECT_THAT(UserInfo::Instance().GetFileData(FileCType::Aqua), testing::HasSubstr("Fish_01_01_04"));
    EXPECT_GT(UserInfo::Instance().GetFishMaxWeight("Fish_01_01_04"), 0);
}

// The first game lands and keeps a fish, and is killed: nothing is saved at its end.
TEST(FishingResultsRestart, AKeptFishIsInItsTankWhenTheGameStartsAgain) {
    const TemporaryFolder data;
    // This run is a process of its own, which ends by being killed one second after the fish is
    // kept. Only what was saved at the moment of keeping can reach the second game, which opens
    // the same folder.
    const PilotRun first = PilotRun::Of(
        {"--data-dir", data.Path().string(), "--save", "level7", "--seed", "3"},
        "gofishing 1\ncast\nfight\nawait Success/**/keep\nwait 4\ntap Success/**/keep\nwait 1\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run("await bottomRight/aquarium");
    const UserAquaData& tanks = UserInfo::AquaData();
    std::vector<std::shared_ptr<FishingAquaFish>> kept;
    for (const std::string& tank : tanks.GetUserAqua()) {
        // A tank without a list gives null and is passed over; the fish may be in any tank, so all
        // are gathered.
        if (const AquaFishList* fish = tanks.GetAquaData(tank))
            kept.insert(kept.end(), fish->begin(), fish->end());
    }
    ASSERT_EQ(kept.size(), 1) << "the prepared save has empty tanks";
    // The game chose this fish itself, so only the beginning of its id is checked.
    EXPECT_THAT(kept.front()->m_strFishID, testing::StartsWith("Fish_01_01_"));
    EXPECT_GT(kept.front()->m_fFishWeight, 0);
    EXPECT_EQ(UserInfo::PlayData().m_nCatchCnt, PreparedSave::Named("level7").catches + 1);
}

TEST_F(FishingResultsTest, LitterGivesItsPrizesOnceAndCannotBeSold) {
    Land("painEgg_boot");
    // While the prize is uncollected, the button to keep the catch cannot be pressed.
    EXPECT_FALSE(Sight::PointToPress("Success/**/keep")) << "the drop could be lost";
    const int gold = user.Gold();
    pilot.Tap("GameMask/tapFish");
    const int goldWithPrize = user.Gold();
    EXPECT_GT(goldWithPrize, gold);
    // A second touch is announced directly, after the prize has been given. If it paid again, the
    // gold compared further down would no longer match.
    EventManager::Notify("TouchFish");
    pilot.Tap("ViewTiny_FishingProp/**/sure");
    EXPECT_FALSE(Sight::Find("GameMask/tapFish"));

    pilot.Tap("Success/**/sell");
    pilot.Await("ViewTiny_Common");
    // The attempted sale brings up a dialog and no gold.
    EXPECT_EQ(user.Gold(), goldWithPrize);
    pilot.Wait(1);
    pilot.Back();
    pilot.Tap("Success/**/keep");
    angler.AwaitState(Ready);
}

TEST_F(FishingResultsTest, AnUncollectedDropEndsWithItsWindow) {
    Land("Fish_01_01_04", "Drink_0004_01");
    ASSERT_TRUE(Sight::Find("GameMask/tapFish"));
    // The sale is called on the button itself while the drop is still waiting to be tapped.
    Sight::Find("Success/**/sell")->GetComponent<OnclickEnhance>()->CallClick();
    angler.AwaitState(Ready);
    // The touch comes after the window has closed, so nothing may be listening that would still
    // hand over the item.
    EventManager::Notify("TouchFish");
    EXPECT_FALSE(UserInfo::Instance().FindItem("Drink_0004_01"));
    EXPECT_FALSE(Sight::Find("GameMask/tapFish"));
}

TEST_F(FishingResultsTest, ARetryIsPaidOnceHoweverOftenItIsTapped) {
    Lose();
    const int jewels = user.Jewel();
    const int energy = user.Energy();
    const Ref<OnclickEnhance> again = Sight::Find("Fail/**/again")->GetComponent<OnclickEnhance>();
    const Ref<OnclickEnhance> quit = Sight::Find("Fail/**/quit")->GetComponent<OnclickEnhance>();
    // The three clicks follow each other with no frame between them, so the first must already
    // shut out the second retry and the quit.
    again->CallClick();
    again->CallClick();
    quit->CallClick();
    pilot.Await("CountDown/**/number");
    angler.AwaitState(Braking);
    // The price and the one point of energy for the new cast are each taken once.
    EXPECT_EQ(user.Jewel(), jewels - TargetFishInfo::CurrMapFishData()->m_iRetryCashPrice);
    EXPECT_EQ(user.Energy(), energy - 1);
}

// The energy event that the home menu marks as running lets a catch with no drop of its own give a bottle.
TEST_F(FishingResultsTest, DuringTheEnergyEventACatchWithoutADropOfItsOwnGivesABottle) {
    // A fresh result has no drop of its own, which leaves the event as the only source of a
    // bottle.
    UserInfo::m_lastFishRes = std::make_shared<ResData_TryFish>();
    for (const bool running : {false, true}) {
        ViewTiny_Energy::IsEnergy = running;
        const std::string before = UserInfo::Instance().GetFileData(FileCType::Main);
        StandardTrade::JudgeGetDropItem();
        pilot.Wait(1);
        EXPECT_EQ(static_cast<bool>(Sight::Find("ViewTiny_ItemShow")), running);
        // The saved data may change only in the round with the event running; the round without it
        // shows that the call alone changes nothing.
        EXPECT_EQ(UserInfo::Instance().GetFileData(FileCType::Main) != before, running);
    }
    // The flag is static and would otherwise stay on for the tests that follow.
    ViewTiny_Energy::IsEnergy = false;
}

// After a refused retry the back key is ignored, and both buttons still work.
TEST_F(FishingResultsTest, AfterARefusedRetryTheBackKeyIsIgnoredAndTheButtonsStillWork) {
    Lose();
    // With no lure equipped the retry is refused, and the state has to stay LineBreaking through
    // the three presses of the back key.
    user.m_EquipOnEquip.m_nBaitUID = 0;
    pilot.Tap("Fail/**/again");
    pilot.Wait(3);
    EXPECT_EQ(InGameStateCtrl::GETCurrent(), LineBreaking);
    for (int press = 0; press < 3; ++press) {
        pilot.Back();
        pilot.Wait(1);
    }
    EXPECT_EQ(InGameStateCtrl::GETCurrent(), LineBreaking);
    EXPECT_TRUE(Sight::Find("Fail/**/quit"));
    pilot.Tap("Fail/**/quit");
    angler.AwaitState(Ready, 2);
}

TEST_F(FishingResultsTest, APauseStopsTheClockUntilThePlayerGoesOnOrGivesUp) {
    Pause();
    const float pausedAt = Time::Now();
    pilot.Tap("ViewTiny_GamePause/**/stop");
    // The pilot's wait passes even though the game's clock stands still, which is what lets the
    // test compare the two times.
    pilot.Wait(0.5f);
    // This answer declines to give up and leads back to the pause, with the clock still stopped;
    // m_btnAquaA below is the one that confirms.
    ViewTiny_Common::Instance->m_btnAquaB->CallClick();
    pilot.Wait(1);
    EXPECT_EQ(Time::Now(), pausedAt);
    pilot.Tap("ViewTiny_GamePause/**/continue");
    pilot.Wait(0.5f);
    EXPECT_GT(Time::Now(), pausedAt);

    pilot.Tap("pause");
    pilot.Tap("ViewTiny_GamePause/**/stop");
    ViewTiny_Common::Instance->m_btnAquaA->CallClick();
    pilot.Await("Fail/**/quit");
    pilot.Tap("Fail/**/quit");
    angler.AwaitState(Ready);
}

TEST_F(FishingResultsTest, APlayerWhoGoesHomeInMidFightCanComeBackAndLeaveAgain) {
    Pause();
    pilot.Tap("ViewTiny_GamePause/**/home");
    ViewTiny_Common::Instance->m_btnAquaA->CallClick();
    pilot.AwaitThat("home", UISceneManager::IsInMain);
    pilot.Wait(5);
    // The first fight was left unfinished, so a whole catch on the second visit shows that nothing
    // of it is in the way.
    angler.GoFishing(1);
    angler.Catch(1);
    pilot.Wait(2);
    pilot.Back();
    pilot.AwaitThat("home", UISceneManager::IsInMain);
}

// Each pair is a language and the unit text expected in it.
class CatchWeightInALanguage : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// The weight stands as its figure beside its unit, and the unit is the kilogram everywhere, as the rankings
// have it: in English too, where the weight helper would count pounds.
TEST_P(CatchWeightInALanguage, ReadsInKilograms) {
    const auto& [language, unit] = GetParam();
    PilotOptions options{.save = PreparedSave::Named("level7")};
    // The language has to be in the options before the pilot starts the game, so this test builds
    // its own pilot and angler.
    options.game.language = language;
    Pilot pilot(options);
    Angler angler(pilot);
    angler.GoFishing(1);
    angler.Cast();
    TargetFishInfo::m_fCurHP = 1;
    angler.Fight();
    pilot.Await("Success/**/lblName");
    pilot.Wait(4);
    // The figure has two decimals, so a weight of 1.5 must read 1.50, and the unit is a label of
    // its own.
    EXPECT_EQ(Sight::TextOf("Success/**/weight/value"),
              ToText(UserInfo::m_lastFishRes->m_fFishWeight, "0.00"));
    EXPECT_EQ(Sight::TextOf("Success/**/weight/unit"), unit);
}

// Each case is named after its language, so a failure shows at once which one it was.
INSTANTIATE_TEST_SUITE_P(FishingResults, CatchWeightInALanguage,
                         testing::Values(std::pair{"en", "kg"}, std::pair{"zh", "公斤"},
                                         std::pair{"id", "kg"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace nv
