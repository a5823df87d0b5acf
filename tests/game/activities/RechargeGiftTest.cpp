// The recharge gifts: which tiers the total reaches, that a tier is claimed once in the save that pays it,
// and that a new run of the event starts afresh.

#include <array>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/TestPlayer.h"
#include "engine/io/DiskWriter.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/activities/GameEntryTime.h"
#include "game/activities/windows/FullGiftActivity.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/ActivityFeed.h"
#include "game/net/CloudRecords.h"
#include "game/shell/resources/LocalizationFish.h"
#include "standin/server/RechargeGift.h"
#include "standin/server/ServerConfig.h"
#include "support/UiStage.h"

namespace nv {
namespace {

class RechargeGiftTest : public testing::Test {
protected:
    void SetUp() override {
        auto gift = std::make_shared<FullGift>();
        gift->tag = 1;
        gift->startTime = "2027-01-01 00:00:00";
        gift->endTime = "2027-12-31 23:59:59";
        for (const int money : {10, 50, 100, 500}) {
            gift->listGiftReward.push_back({.listPropReward = {{.m_iRewardType = 2, .m_iCount = money}},
                                            .money = money,
                                            .index = static_cast<int>(gift->listGiftReward.size())});
        }
        user.m_FullGift = gift;
        user.IsFullGiftActivity = true;
        user.IsFullGiftHeard = true;
    }

    TestPlayer player{PreparedSave::Named("rich")};
    UserInfo& user = player.user;
};

// The chests stand at 0, 1/3, 2/3 and the end of the bar: it reaches each as its threshold is paid, and fills
// in proportion to the money between two.
TEST_F(RechargeGiftTest, TheBarPassesEachChestThatIsPaidAndTwoAlikeDoNotBreakIt) {
    constexpr std::array<int, 4> kLive{6, 30, 98, 328};
    const struct {
        int total;
        std::array<int, 4> thresholds;
        float share;
    } kCases[]{
        {0, kLive, 0},
        {6, kLive, 0},
        {18, kLive, 0.5f / 3},
        {30, kLive, 1.f / 3},
        {60, kLive, (1 + 30.f / 68) / 3},
        {98, kLive, 2.f / 3},
        {213, kLive, 2.5f / 3},
        {328, kLive, 1},
        {1000, kLive, 1},
        {60, {10, 50, 100, 500}, (1 + 10.f / 50) / 3},
        {60, {0, 0, 0, 0}, 1},
        {0, {10, 10, 10, 10}, 0},
        {10, {10, 10, 10, 10}, 1},
        {40, {10, 50, 50, 60}, 0.75f / 3},
    };
    for (const auto& c : kCases) {
        EXPECT_FLOAT_EQ(FullGiftActivity::Progress(c.total, c.thresholds), c.share) << c.total;
    }
}

// A record that lacks a tier, at its end or between two: each chest stands at least where the one before it
// stands, so that the bar's pieces never go backwards and an empty purse fills none of it.
TEST_F(RechargeGiftTest, AMissingTierStandsWhereTheOneBeforeItStands) {
    const auto tiers = [](std::initializer_list<std::pair<int, int>> indexAndMoney) {
        std::vector<FullGiftReward> list;
        for (const auto& [index, money] : indexAndMoney) list.push_back({.money = money, .index = index});
        return list;
    };
    const struct {
        std::vector<FullGiftReward> tiers;
        std::array<int, 4> thresholds;
    } kCases[]{
        {tiers({{0, 6}, {1, 30}, {2, 98}, {3, 328}}), {6, 30, 98, 328}},
        {tiers({{0, 6}, {1, 30}}), {6, 30, 30, 30}},
        {tiers({{0, 6}, {2, 98}, {3, 328}}), {6, 6, 328, 328}},
        {tiers({{0, 6}, {1, 30}, {2, 10}, {3, 328}}), {6, 30, 30, 328}},
        {tiers({{3, 328}}), {0, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        const std::array<int, 4> thresholds = FullGiftActivity::Thresholds(c.tiers);
        EXPECT_EQ(thresholds, c.thresholds);
        EXPECT_FLOAT_EQ(FullGiftActivity::Progress(0, thresholds), thresholds.front() > 0 ? 0 : 1);
        float last = 0;
        for (int total = 0; total <= 400; ++total) {
            const float share = FullGiftActivity::Progress(total, thresholds);
            EXPECT_GE(share, last) << total;
            last = share;
        }
    }
}

TEST_F(RechargeGiftTest, AReachedTierIsPaidOnceAndClaimedInTheSameSave) {
    user.FullGive(60, 1);
    user.SetGiftBtnState({FullGiftActivity::kReached, FullGiftActivity::kReached, 0, 0});
    UserInfo::SaveNow();
    const int jewels = player.data.Jewel();

    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(2).empty()) << "100 is not reached";
    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(7).empty()) << "no such tier";
    const pid_t child = fork();
    if (child == 0) {
        FullGiftActivity::GiveGiftReward(1);
        DiskWriter::WaitForAll();  // its save on the disk
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    TestPlayer::Restart();
    EXPECT_EQ(player.data.Jewel(), jewels + 50);
    EXPECT_EQ(user.GiftBtnState()[1], FullGiftActivity::kClaimed);
    EXPECT_EQ(user.RechargeAmount(), 60) << "kept over the restart";
    SetUp();
    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(1).empty()) << "claimed once";
    EXPECT_EQ(player.data.Jewel(), jewels + 50);
}

// The panel stands in the jewel shop, where the money is paid: a purchase shows on it while it is up.
TEST_F(RechargeGiftTest, TheShownPanelFollowsWhatIsPaidWhileItIsUp) {
    const UiStage stage("");
    const Ref<Node> panel = Instantiate("UI/Activities/FullGiftPanel", stage.Root());
    RunFrames(1);
    const auto total = [&] { return panel->FindDescendant("total")->GetComponent<Label>()->Text(); };
    const auto lit = [&](const char* tier) { return panel->Find(tier)->Find("claim")->IsActive(); };
    EXPECT_EQ(total(), LocalizationFish::Get(FullGiftActivity::CURRENT_MONEY, 0));
    EXPECT_FALSE(lit("tier1"));

    user.FullGive(60, 1);
    RunFrames(1);
    EXPECT_EQ(total(), LocalizationFish::Get(FullGiftActivity::CURRENT_MONEY, 60));
    EXPECT_TRUE(lit("tier1"));
    EXPECT_FALSE(lit("tier2"));
    EXPECT_EQ(user.GiftBtnState()[1], FullGiftActivity::kReached);
}

// A payment counts toward the run whose period held its approval, as the server recorded its sale, whether or
// not this game's clock has seen that run open or close: approved before it, after it or under an earlier
// tag, toward none.
TEST_F(RechargeGiftTest, OnlyTheRunThatHeldThePaymentsApprovalCountsIt) {
    const struct {
        const char* when;
        std::optional<int> gift;
        bool running;
        int total;
    } cases[] = {
        {"approved within the run", 1, true, 30},
        {"approved within it, before this game saw it open", 1, false, 30},
        {"approved before the run or after its end", std::nullopt, true, 0},
        {"approved under the earlier tag", 0, true, 0},
        {"approved under a later run than the record's", 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        user.SetTag(0);
        user.ClearFullGiftData();
        user.AddRechargeAmount(5);  // left by the earlier run
        user.IsFullGiftActivity = c.running;
        user.FullGive(30, c.gift);
        EXPECT_EQ(user.RechargeAmount(), c.gift == 1 ? c.total : 5);
        EXPECT_EQ(user.Tag(), c.gift == 1 ? 1 : 0) << "the run that the payment counts toward is the save's";
    }
}

// At its end the gift closes: a chest that a panel still shows pays nothing. What its run counted stays under
// its tag, and a sale that the server recorded within it still counts when it is delivered after the end.
TEST_F(RechargeGiftTest, AClosedGiftPaysNoChestAndKeepsWhatWasPaidWithinIt) {
    user.FullGive(60, 1);
    user.SetGiftBtnState({FullGiftActivity::kReached, 0, 0, 0});
    GameEntryTime::SetNowTime("2028-01-01 00:00:05");
    user.OpenFullGift(false);
    EXPECT_EQ(user.RechargeAmount(), 60);
    user.FullGive(60, 1);
    EXPECT_EQ(user.RechargeAmount(), 120) << "approved within the run, delivered after its end";
    GameEntryTime::SetNowTime("");
    const int jewels = player.data.Jewel();
    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(0).empty());
    EXPECT_EQ(player.data.Jewel(), jewels);
    EXPECT_EQ(user.GiftBtnState()[0], FullGiftActivity::kReached);
}

// The shipped gift's period holds its first and last second, as the configuration writes them, and the game
// and the server judge every moment alike: the game opens the gift when the server counts a sale in it.
TEST_F(RechargeGiftTest, TheGameAndTheServerHoldTheSamePeriodWithBothEndsSeconds) {
    const standin::ServerConfig config = standin::ServerConfig::Load(standin::ServerConfig::ShippedFile());
    const standin::RechargeGift server = standin::RechargeGift::Of(config);
    FullGift shipped;
    FromJson(config.activities.at("activityCommon").at("fullGift"), shipped);
    user.m_FullGift = std::make_shared<FullGift>(shipped);
    const DateTime start = WexoUtil::StringToDate(shipped.startTime);
    const DateTime end = WexoUtil::StringToDate(shipped.endTime);
    const struct {
        DateTime at;
        bool holds;
    } cases[] = {
        {start.AddSeconds(-1), false}, {start.AddSeconds(-0.001), false}, {start, true},
        {start.AddSeconds(0.5), true}, {end.AddSeconds(-1), true},        {end, true},
        {end.AddSeconds(0.999), true}, {end.AddSeconds(1), false},        {end.AddDays(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.ToString("yyyy-MM-dd HH:mm:ss.fff"));
        EXPECT_EQ(user.FullGiftRunsAt(c.at), c.holds);
        EXPECT_EQ(server.TagAt(c.at).has_value(), c.holds);
        if (c.holds) EXPECT_EQ(server.TagAt(c.at), shipped.tag);
    }
}

// A device's calendar moved back across the gift's start or end, and on again, or a start outside the
// period: the total and the claimed chests of the run are what its sales and claims made them, and a
// claimed chest is not paid again. Only a run under another tag starts afresh.
TEST_F(RechargeGiftTest, ACalendarMovedAcrossTheGiftsEdgesWipesNothing) {
    user.FullGive(60, 1);
    user.SetGiftBtnState({FullGiftActivity::kReached, 0, 0, 0});
    ASSERT_FALSE(FullGiftActivity::GiveGiftReward(0).empty());
    for (const bool runs : {false, true, false, true}) {
        user.OpenFullGift(runs);
        EXPECT_EQ(user.IsFullGiftActivity, runs);
        EXPECT_EQ(user.RechargeAmount(), 60);
        EXPECT_EQ(user.GiftBtnState()[0], FullGiftActivity::kClaimed);
    }
    EXPECT_TRUE(FullGiftActivity::GiveGiftReward(0).empty()) << "claimed once";

    user.m_FullGift->tag = 2;
    user.OpenFullGift(false);
    EXPECT_EQ(user.RechargeAmount(), 60) << "the next run has not opened";
    user.OpenFullGift(true);
    EXPECT_EQ(user.RechargeAmount(), 0);
    EXPECT_EQ(user.GiftBtnState()[0], FullGiftActivity::kBelow);
}

// The server's list of the orders delivered to the player: what it recorded within the record's run, of the
// orders that the save holds, is the least that the total shows (a folder put back, or a copy whose earlier
// version lost it); a sale of this copy that the server has not heard delivered yet is not in it, and is not
// taken away; an order that the save lacks is left to its restore, which counts it; other runs' and none's
// sales count nothing.
TEST_F(RechargeGiftTest, TheTotalIsNeverBelowWhatTheServerRecordedWithinTheRun) {
    const std::vector<DeliveredOrder> listed{
        {.OrderID = "NV1", .ProductID = "jewel_60_ol", .Fen = 6000, .FullGift = 1},
        {.OrderID = "NV2", .ProductID = "jewel_6_ol", .Fen = 600, .FullGift = 0},
        {.OrderID = "NV3", .ProductID = "jewel_30_ol", .Fen = 3000},
        {.OrderID = "NV4", .ProductID = "jewel_6_ol", .Fen = 600, .FullGift = 1},
    };
    user.ClearFullGiftData();
    UserInfo::UserData().m_listDeliveredOrders = {"NV1", "NV2", "NV3", "NV4", "NV5"};
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.RechargeAmount(), 66);
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.RechargeAmount(), 66) << "read again, counted once";
    user.FullGive(30, 1);
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.RechargeAmount(), 96) << "delivered here, not yet in the server's list";

    user.SetTag(0);
    user.SetGiftBtnState({FullGiftActivity::kClaimed, 0, 0, 0});
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.Tag(), 1) << "the server recorded sales of a run that this copy has not seen open";
    EXPECT_EQ(user.RechargeAmount(), 66);
    EXPECT_EQ(user.GiftBtnState()[0], FullGiftActivity::kBelow);

    UserInfo::UserData().m_listDeliveredOrders = {"NV1"};
    user.ClearFullGiftData();
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.RechargeAmount(), 60) << "NV4 is not in this save yet: its restore counts it";

    user.IsFullGiftHeard = false;
    user.ClearFullGiftData();
    user.CountRecordedRecharges(listed);
    EXPECT_EQ(user.RechargeAmount(), 0) << "which run the record names is not heard yet";
}

}  // namespace
}  // namespace nv
