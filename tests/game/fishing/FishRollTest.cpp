/*
 * Checks which fish a cast brings up, how long it is and what it pays, partly by counting
 * thousands of random rolls and partly by scripting the draws. Each test picks a stage, adjusts
 * the player's save, gear or casting meter, and then asks LocalMsg for a fish, either through the
 * full request or through the bare draw. Recent fish and the chances of boss and quest fish carry
 * over from one roll to the next, so the order of rolls within a test matters.
 */
#include <map>

#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "game/fishing/CastingResultData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/items/EquipInfo.h"
#include "game/player/trades/LocalMsg.h"
#include "game/player/trades/TradeRecords.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

// For a share of one half, the widest case, this many rolls give a standard deviation of about
// 0.0035, well inside the tolerance of 0.01 used for shares.
constexpr int kManyRolls = 20000;

class FishRollTest : public testing::Test {
protected:
    FishRollTest() { GoTo(3); }

    // Stages count from 1 and come three to a page: stage 3 is page 0, index 2, and stage 4 is
    // page 1, index 0. The indices are set before the map name is asked for, and LocalMsg is
    // initialised last, when the place is already known.
    static void GoTo(int stage) {
        ScenePlaceData::nSelMapPage = (stage - 1) / 3;
        ScenePlaceData::nSelLocIndex = (stage - 1) % 3;
        ScenePlaceData::LastEnterStageIdx = stage;
        MapInfo::SetPlaceDataByID(ScenePlaceData::GetMapName());
        LocalMsg::Init();
    }

    // Relies on the answer arriving before RequestFish returns, since the callback writes to a
    // local that is returned right after.
    static ResData_TryFish Roll(const ReqFishData& request = {}) {
        ResData_TryFish result;
        LocalMsg::RequestFish(request, [&](std::shared_ptr<ResData_TryFish> answer) { result = *answer; });
        return result;
    }

    // The share of each rarity among the fish, with keys and litter under 0.
    static std::map<int, float> RarityShares(const ReqFishData& request) {
        // A rarity that never came up has no entry, and reading it with [] then yields 0, which is
        // what the exact comparisons with 0 below rely on.
        std::map<int, float> shares;
        for (int i = 0; i < kManyRolls; ++i) {
            const FishData& fish = *LocalMsg::RandomFishStrID(request).fish;
            shares[fish.m_iLandingType == 1 ? fish.m_iRareRate : 0] += 1.0f / kManyRolls;
        }
        return shares;
    }

    void Equip(const std::string& id) {
        GeneralProp item;
        item.m_strPropID = id;
        item.m_nCount = 5;
        player.user.EquipItem(player.user.AddItem_Enhance(item));
    }

    TestPlayer player{PreparedSave::Named("level7")};
};

TEST_F(FishRollTest, RaritiesFollowTheRowOfTheBonuses) {
    struct Case {
        float equipment;
        int meter;
        int row;
    };
    for (const Case test : {Case{0, 0, 0}, {0.105f, 10, 16}, {0.284f, 0, 27}}) {
        CastingResultData::SetFromMeter(test.meter);
        std::map<int, float> shares = RarityShares({.m_fTotalRare = test.equipment});
        const CreateFishRareData& row = *GameData::GetCreateFishRare(test.row);
        // What the row's total weight holds beyond its GameWeight is the share of keys and litter,
        // which RarityShares files under 0.
        const float weights[] = {row.Weight() - row.GameWeight(),
                                 row.m_fRare1,
                                 row.m_fRare2,
                                 row.m_fRare3,
                                 row.m_fRare4,
                                 row.m_fRare5};
        for (int rarity = 0; rarity <= 5; ++rarity)
            EXPECT_NEAR(shares[rarity], weights[rarity] / row.Weight(), 0.01f) << test.row << " " << rarity;
    }
}

TEST_F(FishRollTest, LengthsGrowWithTheBonusesAndOneInAHundredIsAGiant) {
    // Dividing by the fish's own m_fGrade1 makes lengths of different species comparable. The
    // count of giants is added to the caller's variable, so it has to be checked before the second
    // measurement adds its own.
    const auto meanShare = [](const ReqFishData& request, int& giants) {
        double sum = 0;
        for (int i = 0; i < kManyRolls; ++i) {
            const LocalMsg::RolledFish rolled = LocalMsg::RandomFishStrID(request);
            const float share = rolled.length / rolled.fish->m_fGrade1;
            sum += share;
            giants += share > 1.057f;
        }
        return sum / kManyRolls;
    };
    int giants = 0;
    const double plain = meanShare({}, giants);
    EXPECT_NEAR(plain, 0.967, 0.003);
    // One in a hundred means 200 giants, give or take 50.
    EXPECT_NEAR(giants, kManyRolls / 100, 50);

    CastingResultData::SetFromMeter(10);
    EXPECT_NEAR(meanShare({.m_fTotalBig = 0.11f}, giants) / plain, 1.1, 0.005);
}

TEST_F(FishRollTest, SpecialLuresKeepTheirPromise) {
    Equip("Bait_0013_01");
    EXPECT_NEAR(RarityShares({})[5], 1, 0.001f);

    Equip("Bait_0014_01");
    // The draws sit on the borders: 6999 still gives rarity 3, 7000 is the first to give 4, and
    // 9000 gives 5.
    for (const auto& [draw, rarity] : {std::pair{6999., 3}, {7000., 4}, {9000., 5}}) {
        const ScriptedRandom draws{draw};
        const FishData& key = *LocalMsg::RandomFishStrID({}).fish;
        EXPECT_EQ(key.m_iLandingType, 2);
        EXPECT_EQ(key.m_iRareRate, rarity);
    }

    // The key lure is still equipped, yet this entry type lets nothing but fish through.
    TUI_WorldSphere::m_GameEntryType = GameEntryType::Primary;
    EXPECT_EQ(RarityShares({})[0], 0);
}

TEST_F(FishRollTest, TheFirstPlaceHasOnlyFish) {
    GoTo(1);
    EXPECT_EQ(RarityShares({})[0], 0);
}

TEST_F(FishRollTest, LessonsBringTheirOwnFishAtItsUsualLength) {
    // An ordinary roll comes first so that s_facNormalCtrl holds this place's tuning. The lesson
    // rolls must then leave it alone.
    Roll();
    const float earlierTuning = LocalMsg::s_facNormalCtrl._fTenAddSpeed;
    // This lure would otherwise force rarity 5, so the expected ids also show that a lesson
    // overrules the bait.
    Equip("Bait_0013_01");
    const char* kIds[] = {"Fish_01_01_01", "Fish_01_01_02", "Fish_01_01_03", "Fish_01_01_04",
                          "Fish_01_01_01"};
    for (int catches = 0; catches < 5; ++catches) {
        player.play.m_nCatchCnt = catches;
        const ResData_TryFish roll = Roll();
        EXPECT_EQ(roll.m_strFishID, kIds[catches]);
        EXPECT_EQ(roll.m_fFishLength, GameData::GetFish(kIds[catches])->m_fGrade1);
        EXPECT_EQ(roll.m_iFishGrade, 1);
    }
    EXPECT_EQ(LocalMsg::s_facNormalCtrl._fTenAddSpeed, earlierTuning);  // none of them lives here

    GoTo(2);
    player.play.m_nCatchCnt = 9;
    // Nine catches in all are past the opening lessons; here it is the count for the scene that
    // calls up a lesson fish.
    player.play.m_nSceneCatchCnt = 1;
    EXPECT_EQ(Roll().m_strFishID, "Fish_01_02_03");
}

TEST_F(FishRollTest, AChallengeBringsItsStagesFishEvenWhenTheDragLessonIsDue) {
    GoTo(2);
    player.play.m_nSceneCatchCnt = 1;
    TUI_WorldSphere::sm_bChallenge = true;
    // Has to follow GoTo, which selects the stage's ordinary place and would undo this choice.
    MapInfo::SetPlaceDataByID(ScenePlaceData::GetChallengeMapName(0, 0));
    player.user.m_listChallengeState[0] = FiveFishState::FishTwo;

    // FishTwo stands for the second entry of the place's list, hence index 1.
    const MapFishData& row = *MapInfo::CurPlace()->m_fishes[1];
    const ResData_TryFish roll = Roll();
    EXPECT_EQ(roll.m_strFishID, row.m_strFishID);
    EXPECT_EQ(roll.m_iFishGrade, 5);
    EXPECT_EQ(roll.m_iRewardGold, row.m_fishData->m_iGoldPerGrowthC);
    EXPECT_EQ(LocalMsg::s_facChallengeCtrl._fEscapeSpeed, row.m_fEscapeSpeed);
}

TEST_F(FishRollTest, ADrawPastTheLastWeightOrAnEmptyClassStillGivesACatch) {
    {
        // The inner block ends the scripted draws before RarityShares needs thousands of random
        // ones.
        const ScriptedRandom draws{1000};
        EXPECT_EQ(LocalMsg::GetRate(0).landingType, 3);
    }
    // Leaves no fish of rarity 4 or 5, so the lure that asks for 5 has to settle for 3.
    for (FishData* fish : GameData::ListFish) fish->m_iRareRate = std::min(fish->m_iRareRate, 3);
    Equip("Bait_0013_01");
    EXPECT_NEAR(RarityShares({})[3], 1, 0.001f);
}

TEST_F(FishRollTest, AFishThatCameUpTwiceLatelyIsRolledAgainOnce) {
    const auto rollWith = [](std::initializer_list<double> values) {
        const ScriptedRandom draws(values);
        return Roll().m_strFishID;
    };
    // A roll draws the class, the fish of that class, two numbers for the length, and the mirror.
    const std::string first = rollWith({0, 0, 0, 0, 1});
    // Ten numbers are enough for two rolls, but the fish has come up only once before, so the
    // first five decide and the rest go unused.
    EXPECT_EQ(rollWith({0, 0, 0, 0, 1, 0, 1, 0, 0, 1}), first);
    // The same script now runs on into its second half, where the fish is drawn with 1 instead of
    // 0.
    EXPECT_NE(rollWith({0, 0, 0, 0, 1, 0, 1, 0, 0, 1}), first);
    // The second roll gives the same fish again and is accepted. A third would have started on the
    // closing 0, 1 and picked another fish.
    EXPECT_EQ(rollWith({0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1}), first);
}

TEST_F(FishRollTest, APresentRodDrawsTheBossEverMoreUntilItIsLanded) {
    const PresentData& present = *GameData::GetPresent_ByMapId(MapInfo::Place1_1);
    GoTo(1);
    Equip(present.m_RewardId);
    const std::string& boss = MapInfo::CurPlace()->m_strBossFishID;
    const auto drawsBoss = [&] {
        // Lies just past the original chance, counted in thousandths: a ratio of 0.05 would make
        // it 51. The boss can come up only once its chance has grown.
        const ScriptedRandom draws{present.m_BossRatioOriginal * 1000 + 1, 0};
        return LocalMsg::RandomFishStrID({}).fish->m_strID == boss;
    };
    EXPECT_FALSE(drawsBoss());
    // In spite of its name the call raises the chance while the current fish is not the boss; only
    // after the boss is set as the current fish does it bring the chance back down.
    LocalMsg::ClearBossRatio();
    EXPECT_TRUE(drawsBoss());

    TargetFishInfo::SetFishData(boss);
    LocalMsg::ClearBossRatio();
    EXPECT_FALSE(drawsBoss());
}

TEST_F(FishRollTest, AQuestsFishGrowsLikelierWithEveryCast) {
    RenwuSystemManager::Instance().Load(false);
    QuestData& quest = *RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::Place1_3)->Data();
    const FishData& boss = *GameData::GetFish(MapInfo::CurPlace()->m_strBossFishID);
    ASSERT_EQ(boss.m_iRareRate, 5);
    quest.m_strCategory = "fishing";
    quest.m_strPerformTarget = boss.m_strID;
    const auto drawsIt = [&](double draw) {
        const ScriptedRandom draws{draw, 0};
        return LocalMsg::RandomFishStrID({}).fish == &boss;
    };
    // The limit moves up by 1200 with each cast: 1201 misses on the first, 2400 hits on the second
    // and 3601 misses on the third.
    EXPECT_FALSE(drawsIt(1201));
    EXPECT_TRUE(drawsIt(2400));
    EXPECT_FALSE(drawsIt(3601));

    // Landing the quest's fish starts the count afresh. Had it gone on, 1201 would now be well
    // within the limit.
    TargetFishInfo::SetFishData(boss.m_strID);
    LocalMsg::CheckSuccessFish();
    EXPECT_FALSE(drawsIt(1201));
}

TEST_F(FishRollTest, PaysByPlaceSizeAndRarity) {
    const auto rewards = [](int stage, float length, int grade, int rarity) {
        GoTo(stage);
        FishData fish;
        fish.m_iRareRate = rarity;
        ResData_TryFish result;
        result.m_fFishLength = length;
        result.m_iFishGrade = grade;
        LocalMsg::InitFishMainData(result, fish);
        return std::array{result.m_iRewardGold, result.m_iRewardExp, result.m_iRewardScore};
    };
    EXPECT_EQ(rewards(1, 1, 1, 1), (std::array{90, 45, 32}));
    EXPECT_EQ(rewards(4, 0.5f, 3, 4), (std::array{1834, 917, 667}));

    player.user.m_ListAutumnAc.push_back({"FishGoldUp", true});
    EXPECT_EQ(rewards(1, 1, 1, 1)[0], 135);
    TUI_WorldSphere::sm_bChristmasActivities = true;
    // The two events multiply: 90 × 1.5 = 135, and 135 × 1.1 = 148.5, paid as 148.
    EXPECT_EQ(rewards(1, 1, 1, 1)[0], 148);
}

}  // namespace
}  // namespace nv
