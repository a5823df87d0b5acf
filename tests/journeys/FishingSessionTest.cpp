// Casts played from the ready pose to their end, in the running game.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/ScopedFlag.h"
#include "engine/scene/Scene.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/GameElementCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "pilot/Angler.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

using enum STATE_INGAME;
using Fish = TargetFishInfo;

// Keeps the states in the order they were entered, across all tests in this program, so a test
// that compares the whole list has to clear it first.
std::vector<STATE_INGAME> statesSeen;
// Adds a state only when it differs from the last one noted, so a long state stands once: Ready,
// Ready, Casting is kept as Ready, Casting.
const PilotWatch kNoteState([] {
    const STATE_INGAME state = InGameStateCtrl::GETCurrent();
    if (statesSeen.empty() || statesSeen.back() != state) statesSeen.push_back(state);
});

// Each test gets its own game from the level7 save and starts at place 1, ready to cast. The fish
// and the tackle are static values, so a test forces an outcome by writing them and then lets the
// angler play until a state is reached.
class FishingSessionTest : public testing::Test {
protected:
    FishingSessionTest() { angler.GoFishing(1); }

    // Makes the fish too strong to tire, so that only the player's mistake can end the fight.
    void HookTirelessFish(STATE_INGAME until = Fighting) {
        angler.Cast();
        // Set after the cast and before the fight. Both values change together, so the fish still
        // counts as being at full strength.
        Fish::m_fCurHP = Fish::m_fHP = 1e6f;
        angler.Fight([until] { return InGameStateCtrl::GETCurrent() == until; });
    }

    // Against a fish at its fiercest, and within the line's reach.
    void ReelUntil(const std::function<bool()>& condition) {
        angler.SetReeling(true);
        pilot.AwaitThat("the tension to peak", [&] {
            // Written again at every check, before the condition is read, so that whatever the
            // fight did to the distance or the cycle since the last check does not last.
            Fish::m_fVirDist = 20;
            Fish::m_eCycleState = FIGHTING_LOOPSTATE::Fighting3StepCycle;
            return condition();
        });
        angler.SetReeling(false);
    }

    // Tells only that the line broke; the reason has to be read from m_lastLineBreakWhy.
    static bool IsLost() { return InGameStateCtrl::GETCurrent() == LineBreaking; }
    static bool IsStopped() { return InGameCoreCtrl::Instance().IsPauseForBeginner(); }

    // Declared before angler, which is built from it and must be gone before it.
    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    Angler angler{pilot};
    FishingPlayData& play = UserInfo::PlayData();
};

TEST_F(FishingSessionTest, ACastRunsThroughEveryStateToTheLanding) {
    const int energy = UserInfo::UserData().Energy();
    const int casts = play.m_nCastingCnt;
    statesSeen.clear();
    angler.Cast();
    EXPECT_FALSE(UserInfo::IsSave);
    angler.Finish();

    // Ready stands at both ends because the list drops only equal neighbours.
    EXPECT_EQ(statesSeen,
              (std::vector{Ready, Casting, Waiting, Loading, Hooking, Braking, Fighting, Landing, Ready}));
    // The save begins with 8 catches, so one landing makes 9.
    EXPECT_EQ(play.m_nCatchCnt, 9);
    EXPECT_EQ(play.m_nCastingCnt, casts + 1);
    EXPECT_EQ(UserInfo::UserData().Energy(), energy - 5) << "one for the cast, four for the landing";
    EXPECT_TRUE(UserInfo::IsSave);
}

TEST_F(FishingSessionTest, AFightIsLostInThreeWays) {
    HookTirelessFish();
    // Nobody reels, so the tension falls until the line breaks. The distance is held at 20 so that
    // the length of the line cannot end the fight first.
    pilot.AwaitThat("the line to go slack", [] {
        Fish::m_fVirDist = 20;
        return IsLost();
    });
    EXPECT_EQ(Fish::m_lastLineBreakWhy, Fish::LineBreak::PullLow);

    HookTirelessFish();
    ReelUntil(IsLost);
    EXPECT_EQ(Fish::m_lastLineBreakWhy, Fish::LineBreak::PullHigh);

    HookTirelessFish();
    // Leaves one unit of line beyond the fish: at a distance of 30 the line is 31 long, and the
    // fish soon runs past it. The last check then asks that it got farther than those 30.
    EquipInfo::m_fLineTotalLen = Fish::m_fVirDist + 1;
    angler.AwaitState(LineBreaking);
    EXPECT_EQ(Fish::m_lastLineBreakWhy, Fish::LineBreak::BeyondLineLen);
    EXPECT_GT(Fish::m_fMaxVirDist, EquipInfo::m_fLineTotalLen - 1);

    angler.Finish();
    EXPECT_EQ(play.m_nCatchCnt, 8);
}

TEST_F(FishingSessionTest, ASnapInAChallengesFirstRunRecordsNoReason) {
    HookTirelessFish(Braking);
    const ScopedFlag challenge(TUI_WorldSphere::sm_bChallenge);
    // Makes the first run so long that the tension peaks before it is over, while the state is
    // still Braking.
    Fish::m_fCurRunAwayDist = 1000;
    ReelUntil(IsLost);
    // The last entry is LineBreaking, so the one before it is the state in which the line broke.
    EXPECT_EQ(statesSeen.end()[-2], Braking);
    EXPECT_EQ(Fish::m_lastLineBreakWhy, Fish::LineBreak::None);
}

TEST_F(FishingSessionTest, ARetryHooksTheSameFishAtFullStrength) {
    angler.Cast();
    const std::string id = Fish::CurFishData()->m_strID;
    // Read after the cast, so that cast is already in it; the same count at the end shows that a
    // retry is not counted as a cast.
    const int casts = play.m_nCastingCnt;
    // Lowered so that the check after the retry proves a refill; an untouched fish would pass
    // without one.
    Fish::m_fCurHP /= 2;
    angler.AwaitState(LineBreaking);
    pilot.Await("Fail/**/again");
    pilot.Tap("Fail/**/again");
    angler.AwaitState(Braking);
    EXPECT_EQ(Fish::m_fCurHP, Fish::m_fHP);
    Fish::m_fCurHP /= 4;  // the boss, which this tackle lands only with luck
    angler.Fight();
    EXPECT_EQ(InGameStateCtrl::GETCurrent(), Landing);
    EXPECT_EQ(Fish::CurFishData()->m_strID, id);
    EXPECT_EQ(play.m_nCastingCnt, casts);
}

TEST_F(FishingSessionTest, TheStunSkillHoldsTheFishForTwoSecondsAndSparesTheLine) {
    HookTirelessFish();
    SubCtrl_Tension& gauge = *InGameUICtrl::GetCtrl_Tension();
    gauge.DizzyDamage(1000);
    angler.Fight([&] { return gauge.IsStunActive(); });
    EXPECT_TRUE(IsHelpless(Fish::m_eCycleState));

    const float firedAt = Time::Now();
    // With a line one unit long the break is due at once, and only the stun holds it back. The
    // time until LineBreaking is therefore the length of the stun, and 1.85 to 2.15 seconds pass.
    EquipInfo::m_fLineTotalLen = 1;
    angler.SetReeling(true);
    angler.AwaitState(LineBreaking);
    EXPECT_NEAR(Time::Now() - firedAt, 2, 0.15f);
    EXPECT_EQ(FightingInfo::m_fCurStunDMG, 0);
}

TEST_F(FishingSessionTest, ThreeSnapsAreForgivenInTheEarlyCatches) {
    // At the save's own 8 catches the same reeling loses the fight, as AFightIsLostInThreeWays
    // shows; 7 is still early enough to be forgiven.
    play.m_nCatchCnt = 7;
    HookTirelessFish();
    for (int save = 1; save <= 3; ++save) {
        ReelUntil(IsStopped);
        EXPECT_EQ(InGameStateCtrl::Instance().m_breakLineNum, save);
        // The tap also has to bring the tension down, or the next turn would start at the breaking
        // point.
        pilot.Tap("Tension/**/tap");
        EXPECT_LT(EquipInfo::m_fCurTensRate, 0.85f);
    }
    ReelUntil(IsLost);
    EXPECT_FALSE(Tut_Switch::sm_bTutBreakLine);
    EXPECT_TRUE(Tut_Switch::sm_bTutUnHook);
}

TEST_F(FishingSessionTest, ABeginnerIsPromptedAndFightsOn) {
    HookTirelessFish();
    // Set once the fish is hooked, because the cast itself adds one to this count. The catches
    // stay at 8, so the forgiveness of early catches plays no part here.
    play.m_nCastingCnt = 3;
    UserInfo::UserData().SetLevel(2);
    ReelUntil(IsStopped);
    EXPECT_EQ(InGameStateCtrl::GETCurrent(), LineBreakingNoti);
    pilot.Tap("Tension/**/tap");
    pilot.Step(2);
    EXPECT_EQ(InGameStateCtrl::GETCurrent(), Fighting);
}

TEST_F(FishingSessionTest, EveryLessonCanBePlayedThrough) {
    play.m_nCatchCnt = 0;
    // Eight landings take the count from 0 to 8, through all the early catches, and each lesson on
    // the way must let the play go on.
    angler.Catch(8);
    EXPECT_TRUE(Tut_Switch::sm_bTutorialAngerMaxCtrl);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FishingSessionTest, LeavingInAnyStateLeavesNothingBehind) {
    // Returns the number of root nodes at home, the measure of what a visit left in the scene. The
    // wait gives things that end late time to go before they are counted.
    const auto goHome = [this] {
        UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
        pilot.AwaitThat("home", [] { return UISceneManager::IsInMain() && !ViewMask::IsLock(); });
        pilot.Wait(5);
        return Node::Roots().size();
    };
    const size_t rootsAtHome = goHome();

    for (const STATE_INGAME state :
         {Casting, Waiting, Loading, Hooking, Braking, Fighting, Landing, LineBreaking}) {
        SCOPED_TRACE(EnumName(state));
        angler.GoFishing(1);
        // Needs the enum to stand in the order of play: the states before Hooking follow from the
        // throw alone, so two taps on the reel are enough.
        if (state < Hooking) {
            pilot.Tap("m_sprReelIcon");
            pilot.Wait(1);
            pilot.Tap("m_sprReelIcon");
        } else {
            // A fish may get away; another cast gives another chance to land one.
            for (int casts = 0; casts < 5; ++casts) {
                angler.Cast();
                if (state != LineBreaking)
                    angler.Fight([state] { return InGameStateCtrl::GETCurrent() == state; });
                // Only a try for Landing that ended in a broken line goes round again; in the
                // other cases the first cast is enough.
                if (state != Landing || InGameStateCtrl::GETCurrent() != LineBreaking) break;
                angler.Finish();
            }
        }
        angler.AwaitState(state);

        EXPECT_EQ(goHome(), rootsAtHome);
        EXPECT_EQ(InGameStateCtrl::GETCurrent(), Init);
        EXPECT_FALSE(GameElementCtrl::Instance()->IsEnabled());
        EXPECT_FALSE(VoiceCtrl_Etc::Instance());
        EXPECT_EQ(Time::Scale(), 1);
    }
    // After leaving in eight different states, a whole catch must still work.
    angler.GoFishing(1);
    angler.Catch(1);
}

class EverySpeciesTest : public testing::TestWithParam<int> {};

// The tackle is weak, so most of these fights are lost; what matters is that each one ends.
TEST_P(EverySpeciesTest, CanBeHookedAndTheFightEnds) {
    Pilot pilot({.save = PreparedSave{.level = 50, .catches = 100, .placesEntered = 10}});
    Angler angler(pilot);
    angler.GoFishing(GetParam());
    UserInfo::PlayData().m_nSceneCatchCnt = 2;
    // Turns over with each fish: the first, third and so on are worn out and get a line too long
    // to run past, and those between are fought as they come.
    bool isWornOut = false;
    for (const MapFishData* row : MapInfo::CurPlace()->m_fishes) {
        SCOPED_TRACE(row->m_strFishID);
        pilot.Tap("m_sprReelIcon");
        pilot.Wait(1);
        pilot.Tap("m_sprReelIcon");
        // The rolled fish can be replaced here because Loading comes only after Waiting.
        angler.AwaitState(Waiting);
        ResData_TryFish& roll = *UserInfo::m_lastFishRes;
        roll.m_strFishID = row->m_strFishID;
        roll.m_fFishLength = roll.m_fFishLengthForHP = row->m_fishData->m_fGrade1;
        LocalMsg::s_facNormalCtrl = FishAllCtrl::From(*row);
        angler.AwaitState(Braking);
        // Stops the test at a wrong fish, since the rest of the turn would be played against
        // another species.
        ASSERT_EQ(Fish::CurFishData(), row->m_fishData);

        isWornOut = !isWornOut;
        if (isWornOut) {
            Fish::m_fCurHP = 0;
            EquipInfo::m_fLineTotalLen = 10000;
        }
        angler.Finish();
    }
}

// Range leaves out its end, so the places are 1 to 10, which the save's ten entered places cover.
INSTANTIATE_TEST_SUITE_P(Places, EverySpeciesTest, testing::Range(1, 11));

}  // namespace
}  // namespace nv
