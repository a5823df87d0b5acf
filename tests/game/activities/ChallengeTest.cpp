// The challenge's claim and reset: what a claim pays, that it is on disk with the claimed chapter even if the
// game dies with the reward window up, and which chapter it opens.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/TestPlayer.h"
#include "engine/io/DiskWriter.h"
#include "game/activities/challenge/ChallengeRules.h"
#include "game/foundation/tables/ColumnReader.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

using ChallengeRules::ClaimReward;

class ChallengeTest : public testing::Test {
protected:
    // Chapter 0 starts complete, with the right to a reset. This is saved at once because
    // TestPlayer::Restart loads from the disk: what a test changes only in memory falls back to
    // these states.
    void SetUp() override {
        user.StateSaveChanllenge(0, FiveFishState::Complete);
        user.ResetSaveChanllenge(0, ResetPassState::CanInto);
        UserInfo::SaveNow();
    }

    static GachaItemData Item(const char* id, float weight, int least = 1, int most = 1) {
        GachaItemData item(Json::Value("{}"));
        item.m_strItemID = id;
        item.m_fRatio = weight;
        item.m_iMinCount = least;
        item.m_iMaxCount = most;
        return item;
    }

    // The two references below bind to members of player, so it must be declared first. Tests read
    // through them after a restart too, which relies on it refilling the same objects.
    TestPlayer player{PreparedSave::Named("level7")};
    UserInfo& user = player.user;
    SaveData_UserInfo& data = player.data;
};

TEST_F(ChallengeTest, AClaimPaysEveryDrawAndIsOnDiskWithTheClaimedChapterAtOnce) {
    const int gold = data.Gold();
    const int jewels = data.Jewel();
    const size_t items = data.m_listProp.size();
    // The child claims in its own copy of memory, so the parent still holds the state before the
    // claim, and what it finds after the restart can only have come from the disk.
    const pid_t child = fork();
    if (child == 0) {
        ClaimReward(0);
        DiskWriter::WaitForAll();  // its save on the disk
        _exit(0);                  // as if killed with the reward window up, before its confirm
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    TestPlayer::Restart();
    EXPECT_EQ(user.m_listChallengeState[0], FiveFishState::Reset);
    EXPECT_EQ(user.m_listChallengeState[1], FiveFishState::FishOne);
    EXPECT_GE(data.Gold(), gold + 2500) << "chapter 1's gold chest";
    EXPECT_GE(data.Jewel(), jewels + 10) << "and its jewels";
    // The list need not grow when the gear is Line_0011_01: finding that item counts as one, so an
    // unchanged size passes.
    EXPECT_GT(data.m_listProp.size() + (user.FindItem("Line_0011_01") ? 1 : 0), items) << "and its gear";
    EXPECT_FALSE(ClaimReward(0)) << "claimed once";
}

TEST_F(ChallengeTest, TheRewardWindowShowsWhatTheClaimPaid) {
    const int gold = data.Gold();
    const int jewels = data.Jewel();
    const std::optional<ChallengeRules::Claim> claim = ClaimReward(0);
    ASSERT_TRUE(claim);
    ASSERT_EQ(claim->shown.size(), 3u);
    EXPECT_EQ(claim->shown[0].m_strPropID, "Ie_gold_01");
    EXPECT_EQ(data.Gold(), gold + claim->shown[0].m_nCount);
    EXPECT_EQ(data.Jewel(), jewels + claim->shown[1].m_nCount);
}

TEST_F(ChallengeTest, ASecondClaimLeavesTheNextChapterWhereItStands) {
    // Chapter 1 is put beyond FishOne, the state in which a claim of chapter 0 opens it, so
    // opening it again would show as lost progress.
    user.StateSaveChanllenge(1, FiveFishState::FishThree);
    ASSERT_TRUE(ClaimReward(0));
    EXPECT_EQ(user.m_listChallengeState[1], FiveFishState::FishThree);

    ChallengeRules::ResetPass(0);
    EXPECT_EQ(user.m_listChallengeState[0], FiveFishState::FishOne);
    EXPECT_EQ(user.m_listResetState[0], ResetPassState::Extension);
    TestPlayer::Restart();
    EXPECT_EQ(user.m_listResetState[0], ResetPassState::CanInto) << "the raised right lives in memory only";
}

TEST_F(ChallengeTest, GoldAndJewelsOfSeveralChestsAddUp) {
    GachaData& chest = const_cast<GachaData&>(*GameData::GetAllChallengeGachaData().front());
    const std::vector<GachaItemData*> was = chest.m_listItem;
    // Equal least and most counts fix each draw at 100, and the chest is listed twice below, so
    // the sum is 200.
    GachaItemData coins = Item("Ie_gold_01", 1, 100, 100);
    chest.m_listItem = {&coins};
    auto& chests = GameData::m_DicRewardName.Set(ChallengeRules::PlaceId(0), {chest.m_strID, chest.m_strID});
    const int gold = data.Gold();
    ASSERT_TRUE(ClaimReward(0));
    EXPECT_EQ(data.Gold(), gold + 200) << "both draws, not the last alone";
    // The table outlives this test and coins does not, so its pointer must leave the chest here.
    // chests refers into the map, so the next assignment changes the table itself.
    chest.m_listItem = was;
    chests = {"Box_Challenge_01_Gold", "Box_Challenge_01_Jewels", "Box_Challenge_01_Gear"};
}

TEST(ChallengeDraw, TakesByWeightToTheEndAndKnowsNothingFromEmptyOrMissingChests) {
    GachaItemData none(Json::Value("{}"));
    none.m_strItemID = ChallengeRules::kEmpty;
    none.m_fRatio = 1;
    GachaItemData line(Json::Value("{}"));
    line.m_strItemID = "Line_0011_01";
    line.m_fRatio = 2;
    GachaItemData weightless(Json::Value("{}"));
    weightless.m_strItemID = "Bait_0012_01";
    const std::vector<GachaItemData*> items{&none, &line, &weightless};
    {
        // The weights add up to 1 + 2 = 3, so this draw uses up every row's share and must still
        // land on line, not on the weightless row behind it. The 0.5 below falls within the first
        // row's 1.
        ScriptedRandom draws{3.0};  // the whole sum
        EXPECT_EQ(ChallengeRules::IFeelLucky(items), &line) << "the last with weight";
    }
    {
        ScriptedRandom draws{0.5};
        EXPECT_EQ(ChallengeRules::IFeelLucky(items), &none);
    }
    EXPECT_FALSE(ChallengeRules::Draw("no such chest"));
}

}  // namespace
}  // namespace nv
