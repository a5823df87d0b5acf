// The lessons of the early fights share one tap button and can be cut short: none may leave the player stuck.

#include <gtest/gtest.h>

#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/tutorial/Tut_Switch.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

using enum STATE_INGAME;

class FishingLessonsTest : public testing::Test {
protected:
    FishingLessonsTest() { pilot.Run("home"); }

    void Arrive(int stage, int catches) {
        play.m_nCatchCnt = catches;
        angler.GoFishing(stage);
    }

    void FightUntilTheFirstRunEnds() {
        angler.Cast();
        angler.Fight([] { return InGameStateCtrl::GETCurrent() == Fighting && !IsStopped(); });
    }

    void SaveTheFish() {
        Gauge().TutTensionCtrl(true, 1);
        pilot.Step();
    }

    static bool IsStopped() { return InGameCoreCtrl::Instance().IsPauseForBeginner(); }
    static SubCtrl_Tension& Gauge() { return *InGameUICtrl::GetCtrl_Tension(); }

    Pilot pilot{{.save = PreparedSave{.level = 7, .placesEntered = 2}}};
    Angler angler{pilot};
    FishingPlayData& play = UserInfo::PlayData();
};

TEST_F(FishingLessonsTest, TheDragLessonWaitsForAFlick) {
    play.m_nSceneCatchCnt = 1;
    Arrive(FirstCatches::kDragLessonStage, 8);
    angler.Cast();
    EXPECT_EQ(TargetFishInfo::CurFishData()->m_strID, "Fish_01_02_03");
    angler.Fight([] {
        TargetFishInfo::m_fCurHP = TargetFishInfo::m_fHP;
        if (InGameStateCtrl::IsFighting()) TargetFishInfo::m_fVirDist = 30;
        return InGameInfo::m_bInDragTime;
    });
    // The lesson stops the game just as the player comes back from a pause.
    pilot.Wait(0.3f);
    pilot.Tap("pause");
    pilot.Tap("ViewTiny_GamePause/**/continue");
    pilot.Wait(3);
    ASSERT_EQ(Time::Scale(), 0);
    ASSERT_FALSE(Sight::Find("ViewTiny_GamePause"));

    angler.Fight([] { return InGameInfo::m_bUseDargOk; });
    EXPECT_EQ(Time::Scale(), 1);
    TargetFishInfo::m_fCurHP = 0;
    angler.Finish();
    EXPECT_EQ(play.m_nSceneCatchCnt, 2);
    EXPECT_FALSE(Tut_Switch::sm_bTutorialDrag);
}

TEST_F(FishingLessonsTest, TheReelComesBackWhenTheFishRunsOffDuringTheDistanceTalk) {
    Arrive(1, FirstCatches::kDistanceLesson);
    angler.Cast();
    angler.AwaitState(LineBreaking, 600);
    pilot.Await("Fail/**/quit");
    pilot.Tap("Fail/**/quit");
    angler.AwaitState(Ready);
    pilot.Wait(2);
    EXPECT_EQ(InGameUICtrl::GetCtrl_Main()->m_widgetReel->Alpha(), 1);
}

TEST_F(FishingLessonsTest, AStopKeepsItsButtonWhileTheStunBarFills) {
    Arrive(1, FirstCatches::kStunLesson);
    FightUntilTheFirstRunEnds();
    Gauge().DizzyDamage(1000);
    SaveTheFish();
    pilot.AwaitThat("the stun", [] { return Gauge().GetDizzyState() == POWER_STATE::WaitForUnlock; });
    pilot.Wait(1);

    pilot.Tap("Tension/**/tap");
    EXPECT_FALSE(IsStopped());
    angler.Fight([] { return Gauge().IsStunActive(); });
    EXPECT_TRUE(Gauge().IsStunActive());
}

TEST_F(FishingLessonsTest, AStopKeepsItsButtonWhenASkillsPromptCloses) {
    Arrive(1, FirstCatches::kStunLesson);
    FightUntilTheFirstRunEnds();
    InGameUICtrl::GetCtrl_Main()->Show(MAIN_PANEL_CTRL::StunDir, true);
    SaveTheFish();
    InGameUICtrl::GetCtrl_Main()->Show(MAIN_PANEL_CTRL::StunDir, false);

    pilot.Tap("Tension/**/tap");
    EXPECT_FALSE(IsStopped());
}

TEST_F(FishingLessonsTest, AFishLostDuringAStopDoesNotHoldTheNext) {
    Arrive(1, FirstCatches::kLastProtected);
    FightUntilTheFirstRunEnds();
    // The line goes slack and runs out in the same frame.
    EquipInfo::m_fCurTensCalc = 0;
    EquipInfo::m_fLineTotalLen = 1;
    angler.AwaitState(LineBreaking);
    EXPECT_EQ(InGameStateCtrl::Instance().m_UnHookNum, 1);
    angler.Cast();
    EXPECT_FALSE(IsStopped());
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// These new players once let go so far out of the power zone, as the stun lesson has them fill the stun bar,
// that the fish always took the whole line before it was spent, and every fight after the fourth catch was
// lost.
TEST(StunLesson, IsPassedByANewPlayerWhoDoesAsItSays) {
    for (const char* seed : {"2", "62", "122"}) {
        const PilotRun run =
            PilotRun::Of({"--seed", seed}, "fish 10\nexpect catches == 10\nexpect energy >= 45\n");
        EXPECT_EQ(run.exitCode, 0) << "seed " << seed << ": " << run.output;
    }
}

}  // namespace
}  // namespace nv
