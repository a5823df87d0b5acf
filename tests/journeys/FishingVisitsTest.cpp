// Visits that load in another way than the usual: the special modes, and a place whose files are missing.

#include <gtest/gtest.h>

#include "engine/io/Assets.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/presentation/SceneObject.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "pilot/Angler.h"
#include "support/ExpectedErrors.h"

namespace nv {
namespace {

// Each test begins at home, where it sets the flags or data of its special visit before going
// fishing, and then lands a fish to show that the place can be played. Errors do not fail the run
// by themselves, because one test causes them on purpose; where they matter, ExpectedErrors
// collects them.
class FishingVisitsTest : public testing::Test {
protected:
    FishingVisitsTest() { pilot.Run("home"); }

    void LandAWornOutFish() {
        const int catches = UserInfo::PlayData().m_nCatchCnt;
        angler.Cast();
        angler.AwaitState(STATE_INGAME::Braking);
        // Set only once the fish is on, so that hooking cannot put its full strength back. With no
        // strength left and 10000 of line, the landing does not hang on luck.
        TargetFishInfo::m_fCurHP = 0;
        EquipInfo::m_fLineTotalLen = 10000;
        angler.Fight();
        EXPECT_EQ(UserInfo::PlayData().m_nCatchCnt, catches + 1);
        pilot.Await("Success/**/lblName");
    }

    Pilot pilot{
        {.failOnErrors = false, .save = PreparedSave{.level = 50, .catches = 100, .placesEntered = 10}}};
    Angler angler{pilot};
};

TEST_F(FishingVisitsTest, AChallengeHooksItsFirstFish) {
    TUI_WorldSphere::sm_bChallenge = true;
    // This has to be set before the visit; the fish numbered 1 at the end answers to it.
    UserInfo::Instance().m_listChallengeState.front() = FiveFishState::FishOne;
    angler.GoFishing(1, "Map_0071_01");
    LandAWornOutFish();
    EXPECT_EQ(TargetFishInfo::CurrMapFishData()->m_iNO, 1);
}

TEST_F(FishingVisitsTest, ACompetitionStartsItsQuarterOfAnHour) {
    // Home forgets the competition each time its globe comes in, which the cloud's first answer can delay.
    pilot.Wait(1);
    UserInfo& user = UserInfo::Instance();
    TUI_WorldSphere::m_GameEntryType = GameEntryType::Primary;
    user.m_strGameTime = "2027-03-01 12:00:00";
    user.m_strGameOverTime = "2027-03-01 13:00:00";
    angler.GoFishing(1, "Map_0081_01");
    LandAWornOutFish();
    // The quarter of an hour runs from the player's own start: a start at 12:00:00 must end at
    // 12:15:00, not at 13:00:00 when the competition closes.
    EXPECT_EQ(WexoUtil::StringToDate(user.m_strGameEndTime),
              WexoUtil::StringToDate(user.m_strGameStartTime).AddMinutes(15));
}

TEST_F(FishingVisitsTest, AChristmasCastCostsACap) {
    TUI_WorldSphere::sm_bChristmasActivities = true;
    UserInfo::UserData().SetChristmasEnergy(3);
    angler.GoFishing(10);
    LandAWornOutFish();
    EXPECT_EQ(UserInfo::UserData().ChristmasEnergy(), 2);
}

TEST_F(FishingVisitsTest, TheGlobesLastPlaceIsDressedForTheNewYearAndKeepsItsBoat) {
    ExpectedErrors errors;
    // Places count from 0 here, so the last one is PLACES_NUM - 1. The visit starts from the
    // globe's own window instead of through GoFishing, so the test has to wait for the loading
    // itself.
    TUI_WorldSphere::Instance()->PassStartInit(TUI_WorldSphere::PLACES_NUM - 1, false);
    pilot.Tap("ViewTiny_PassStart/**/zqwzqw");
    pilot.AwaitThat("the place to load",
                    [] { return UISceneManager::IsInGame() && View_Loading::QuestTryShow; });

    const SceneObject& scene = *SceneObject::Instance;
    EXPECT_TRUE(scene.GetNode().Find("Tower"));
    EXPECT_FALSE(scene.m_tmWaterSurface->IsActive());
    EXPECT_LT(scene.m_tmBoatParent->Child(0)->LocalPosition().y, 10);
    LandAWornOutFish();
    EXPECT_TRUE(errors.Take().empty());
}

TEST_F(FishingVisitsTest, AReturnFromTheAquariumSkipsTheFlightIn) {
    InGameCoreCtrl::Instance().m_AquaOut_AnimClose = true;
    angler.GoFishing(1);
    // Entering the place must take the flag down, or it would act on the next visit too.
    EXPECT_FALSE(InGameCoreCtrl::Instance().m_AquaOut_AnimClose);
    LandAWornOutFish();
}

TEST_F(FishingVisitsTest, APlaceWithoutBoatWaterOrBackgroundCanStillBeFished) {
    namespace fs = std::filesystem;
    // Made absolute because a link with a relative target would be looked up from the temporary
    // folder.
    const fs::path shipped = fs::absolute(Assets::Root());
    const TemporaryFolder damaged;
    // Builds real folders and links only the files, so that parts can be taken away without
    // touching the shipped ones. A folder is visited before its contents, so the parent of each
    // link already exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path link = damaged.Path() / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) {
            fs::create_directory(link);
        } else {
            fs::create_symlink(entry.path(), link);
        }
    }
    // remove_all returns 0 for a path that does not exist, so a renamed asset fails here instead
    // of leaving the place whole. It removes the links, not the files behind them.
    for (const char* lost : {"Item/Boat/Bo_0001.glb", "Android/other/water_001", "Android/other/bg_01"})
        ASSERT_GT(fs::remove_all(damaged.Path() / lost), 0u);
    // Changed only after the asserts, which leave the test early, so a failed one keeps the
    // shipped root. The last line puts it back for the tests that follow.
    Assets::SetRoot(damaged.Path());

    ExpectedErrors errors;
    angler.GoFishing(1);
    // Three things are missing, but only two errors are expected.
    EXPECT_EQ(errors.Take().size(), 2u);
    LandAWornOutFish();
    Assets::SetRoot(shipped);
}

}  // namespace
}  // namespace nv
