// The New Year's knots, red packets and fireworks: what each pays, what it refuses, and that a kill right
// after a claim or a draw finds both the spending and the prize on disk.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/TestPlayer.h"
#include "engine/io/DiskWriter.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/XinChunData.h"

namespace nv {
namespace {

// Runs `work` in a process of its own, which then dies without saving anything more; then loads what it
// left, as the next start would.
template <class Work>
void KilledRightAfter(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        DiskWriter::WaitForAll();  // its save on the disk
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    TestPlayer::Restart();
}

TEST(NewYearKnots, ATaskPaysOnceOnlyWhenItsGoalIsReachedAndTheKnotsOutliveAKill) {
    TestPlayer player;
    XinChunCommon::InitXinChunActivity();
    XinChunCommon::UpdateSignIn();
    for (int quest = 0; quest < 4; ++quest) XinChunCommon::UpdateDailyQuest();
    UserInfo::SaveNow();

    EXPECT_FALSE(XinChunCommon::CollectTask(1, 3)) << "four daily quests of five";
    KilledRightAfter([] { XinChunCommon::CollectTask(0, 2); });
    EXPECT_EQ(player.data.m_CountKnot, 2);
    EXPECT_TRUE(player.data.m_XinChunReward[0]);
    EXPECT_FALSE(XinChunCommon::CollectTask(0, 2)) << "collected already";
    EXPECT_EQ(player.data.m_CountKnot, 2);

    // The next day's start resets the tasks, not the knots.
    Calendar::Advance(TimeSpan::FromDays(1));
    XinChunCommon::InitXinChunActivity();
    XinChunCommon::UpdateSignIn();
    EXPECT_FALSE(player.data.m_XinChunReward[0]);
    EXPECT_TRUE(XinChunCommon::CollectTask(0, 2));
    EXPECT_EQ(player.data.m_CountKnot, 4);
}

TEST(NewYearRedPackets, APacketTradesItsKnotsOnceForFireworksJewelsAndGold) {
    TestPlayer player;
    const RedPackData& packet = *GameData::m_ListRedPack.front();
    player.data.m_CountKnot = packet.RP_ConsumeCount - 1;
    EXPECT_FALSE(XinChunCommon::GiveRedPack(packet)) << "a knot short";
    player.data.m_CountKnot = packet.RP_ConsumeCount + 1;
    UserInfo::SaveNow();
    const int gold = player.data.Gold();
    const int jewels = player.data.Jewel();

    KilledRightAfter([&] { XinChunCommon::GiveRedPack(packet); });
    EXPECT_EQ(player.data.m_CountKnot, 1);
    EXPECT_EQ(player.data.m_CountFireWork, packet.RP_FireworkCount);
    EXPECT_EQ(player.data.Gold(), gold + packet.RP_CoinCount);
    EXPECT_EQ(player.data.Jewel(), jewels + packet.RP_JewelCount);
    player.data.m_CountKnot = 99;
    EXPECT_FALSE(XinChunCommon::GiveRedPack(packet)) << "that day's packet is open";
}

TEST(NewYearFireworks, TooFewAreRefusedAndALitOneIsPaidAndRecordedInTheSameSave) {
    TestPlayer player;
    player.data.m_CountFireWork = 9;
    UserInfo::SaveNow();
    const int gold = player.data.Gold();
    const int jewels = player.data.Jewel();
    const size_t items = player.data.m_listProp.size();

    EXPECT_FALSE(ViewTiny_IgniteFireWork::Ignite(10)) << "nine of ten";
    EXPECT_EQ(player.data.m_CountFireWork, 9);

    KilledRightAfter([] { ViewTiny_IgniteFireWork::Ignite(1); });
    EXPECT_EQ(player.data.m_CountFireWork, 8);
    EXPECT_EQ(player.data.Gold(), gold + kFireworkGold);
    EXPECT_EQ(player.data.Jewel(), jewels + kFireworkJewels);
    ASSERT_EQ(player.data.m_listXinChunRewardHistory.size(), 1u);
    const std::string prize = player.data.m_listXinChunRewardHistory[0].m_strID;
    EXPECT_FALSE(prize.empty());
    EXPECT_TRUE(player.user.FindItem(prize) || player.data.m_listProp.size() > items)
        << prize << " is in the bag";

    player.data.m_CountFireWork = 10;
    const std::optional<std::vector<XinChunItem>> ten = ViewTiny_IgniteFireWork::Ignite(10);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->size(), 10u);
    EXPECT_EQ(player.data.m_CountFireWork, 0);
    EXPECT_EQ(player.data.Gold(), gold + 11 * kFireworkGold);
    EXPECT_EQ(player.data.m_listXinChunRewardHistory.size(), 11u);
}

// A table without prizes still pays the gold and jewels, and adds no item without an id.
TEST(NewYearFireworks, AnEmptyPrizeTableAddsNoItem) {
    TestPlayer player;
    const auto table = std::exchange(GameData::dicFireWorkData, {});
    const size_t items = player.data.m_listProp.size();
    player.data.m_CountFireWork = 1;
    const std::optional<std::vector<XinChunItem>> drawn = ViewTiny_IgniteFireWork::Ignite(1);
    GameData::dicFireWorkData = table;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->front().ItemID, "");
    EXPECT_EQ(player.data.m_listProp.size(), items);
    EXPECT_EQ(drawn->front().Coin, kFireworkGold);
}

}  // namespace
}  // namespace nv
