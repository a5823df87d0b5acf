// The king chest's lottery, on the shipped tables.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/rewards/ChestDraw.h"
#include "game/support/TestPlayer.h"
#include "support/ScriptedRandom.h"

namespace nv {
namespace {

// Sets up the box for level 20 and keeps a copy of its rows. The tests change weights, points and
// counts in the shared table itself, so the destructor has to put them back for the tests that
// follow.
class ChestDrawTest : public testing::Test {
protected:
    ChestDrawTest() {
        data.SetLevel(20);
        EXPECT_TRUE(draw.SetBoxes(20));
        // The draw exposes its box as const; the cast lets a test edit the rows that the draw then
        // reads.
        king = const_cast<GachaData*>(draw._CurrKingBoxData);
        saved.reserve(king->m_listItem.size());
        for (const GachaItemData* row : king->m_listItem) saved.push_back(*row);
    }

    ~ChestDrawTest() override {
        // Copies were saved in list order, so each index leads back to its own row. Being in the
        // destructor, this also runs after a failed ASSERT.
        for (size_t i = 0; i < saved.size(); ++i) *king->m_listItem[i] = saved[i];
    }

    // Four stars or more means a grade above 3, and other kinds of item do not count whatever
    // their grade.
    static bool IsFourStarGear(const FishingReqGacha& req) {
        return PropCommon::IsRodOrReel(req.m_strItemID) &&
               StoreBaseItem::CreateStoreItemData(req.m_strItemID).m_nGrade > 3;
    }

    TestPlayer player;
    SaveData_UserInfo& data = player.data;
    ChestDraw draw;
    GachaData* king = nullptr;
    std::vector<GachaItemData> saved;
};

// A draw puts its effects into pending and leaves the save alone. Both draws here start from 0
// points, and committing them one after the other adds both sums instead of overwriting the first.
TEST_F(ChestDrawTest, ADrawChangesLuckAndTalliesOnlyWhenCommitted) {
    data.m_fPointCount1 = 0;
    const std::optional<ChestDraw::Draw> one = draw.GetNewReq(false);
    ASSERT_TRUE(one);
    EXPECT_EQ(data.m_fPointCount1, 0);
    EXPECT_EQ(one->req.m_iCashPrice, king->m_iJewelPrice);
    ASSERT_EQ(one->pending.lottery.size(), 1);

    const std::optional<ChestDraw::TenDraw> ten = draw.GetTenReqs();
    ASSERT_TRUE(ten);
    EXPECT_EQ(data.m_fPointCount1, 0);
    one->pending.Commit();
    ten->pending.Commit();
    EXPECT_FLOAT_EQ(data.m_fPointCount1, one->pending.luckKing + ten->pending.luckKing);
}

TEST_F(ChestDrawTest, TenDrawsAlwaysHoldAFourStarRodOrReel) {
    // Draws are random, so the guarantee is checked over thirty rounds.
    for (int round = 0; round < 30; ++round) {
        const std::optional<ChestDraw::TenDraw> ten = draw.GetTenReqs();
        ASSERT_TRUE(ten);
        EXPECT_TRUE(std::ranges::any_of(ten->reqs, IsFourStarGear)) << "round " << round;
        // The trade charges the ten price of slot 1; slot 0 may be the guarantee, at the single price.
        EXPECT_EQ(ten->reqs[1].m_iCashPrice, king->m_iJewelPriceTen);
        EXPECT_EQ(ten->reqs[0].m_iCashPrice, ten->guaranteed ? king->m_iJewelPrice : king->m_iJewelPriceTen);
    }
}

TEST_F(ChestDrawTest, WithoutAnyFourStarRowTheTenDrawGoesOnUnguaranteed) {
    for (GachaItemData* row : king->m_listItem) {
        // With no weight, rods and reels cannot come up in the ordinary picks.
        if (PropCommon::IsRodOrReel(row->m_strItemID)) row->m_fRatio = 0;
    }
    for (GachaItemData* row : king->m_listItem) {
        if (PropCommon::IsRodOrReel(row->m_strItemID)) row->m_iMaxCount = 2;  // no single-count gear left
    }
    // The guaranteed prize now has no candidate either and comes back null; the ten draw has to
    // carry on with ordinary picks and report guaranteed as false.
    EXPECT_EQ(draw.IFeelLucky_Cash(), nullptr);
    const std::optional<ChestDraw::TenDraw> ten = draw.GetTenReqs();
    ASSERT_TRUE(ten);
    EXPECT_FALSE(ten->guaranteed);
    EXPECT_FALSE(std::ranges::any_of(ten->reqs, IsFourStarGear));
}

// The luck list is empty while the points are over the threshold, or no row weighs anything.
TEST_F(ChestDrawTest, APoolThatCannotGiveFallsBackOrRefusesInsteadOfLoopingForEver) {
    data.m_fPointCount1 = king->m_fPcount + 1;
    // Points are over the threshold, which calls for luck prizes, but those are the rows with
    // negative points. Raising negatives to 0 leaves none, so the pick must fall back to the
    // ordinary rows.
    for (GachaItemData* row : king->m_listItem) row->m_fPoint = std::max(row->m_fPoint, 0.f);
    ChestDraw::Pending pending;
    const GachaItemData* row = draw.IFeelLucky(false, false, pending);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(pending.fromLuckList.empty());

    // Without weight in any row there is no fallback left: the pick is null, and the single and
    // the ten draw return no request.
    for (GachaItemData* each : king->m_listItem) each->m_fRatio = 0;
    EXPECT_EQ(draw.IFeelLucky(false, true, pending), nullptr);
    EXPECT_FALSE(draw.GetNewReq(false));
    EXPECT_FALSE(draw.GetTenReqs());
}

// The threshold itself still draws from the ordinary rows; half a point above it, the prize has to
// come from the luck list and carry negative points.
TEST_F(ChestDrawTest, OverTheThresholdATenDrawTakesOnlyLuckPrizes) {
    const struct {
        float points;
        bool luckOnly;
    } cases[] = {{king->m_fPcount, false}, {king->m_fPcount + 0.5f, true}};
    for (const auto& c : cases) {
        data.m_fPointCount1 = c.points;
        ChestDraw::Pending pending;
        const GachaItemData* row = draw.IFeelLucky(false, false, pending);
        ASSERT_NE(row, nullptr);
        if (c.luckOnly) {
            EXPECT_LT(row->m_fPoint, 0);
            EXPECT_EQ(pending.fromLuckList.size(), 1);
        } else {
            EXPECT_TRUE(pending.fromLuckList.empty());
        }
    }
}

// Each pick of a ten draw counts the points of the picks before it: a ten draw that crosses the threshold
// turns to the luck prizes at the next pick, and their negative points may turn it back.
TEST_F(ChestDrawTest, ATenDrawThatCrossesTheThresholdTurnsToTheLuckPrizesAtTheNextPick) {
    const float threshold = king->m_fPcount;
    const auto pointsOf = [&](const std::string& itemId) {
        const auto row = std::ranges::find(king->m_listItem, itemId, &GachaItemData::m_strItemID);
        EXPECT_NE(row, king->m_listItem.end()) << itemId;
        // An unknown id has already failed the check above; 0 merely avoids reading past the end.
        return row == king->m_listItem.end() ? 0.f : (*row)->m_fPoint;
    };
    int luckPicks = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // One point below the threshold, so that a few picks with positive points are enough to
        // cross it within ten.
        const float start = threshold - 1;
        data.m_fPointCount1 = start;
        const std::optional<ChestDraw::TenDraw> ten = draw.GetTenReqs();
        ASSERT_TRUE(ten);
        ASSERT_EQ(ten->pending.lottery.size(), 10);
        float running = start;
        // Replays the picks in the order drawn and keeps its own running total. A pick is judged
        // by the total before it, so its points are added after the check.
        for (const ChestDraw::Pending::Statistic& pick : ten->pending.lottery) {
            const float points = pointsOf(pick.itemId);
            if (running > threshold) {
                EXPECT_LT(points, 0) << pick.itemId << " drawn at " << running << " points";
                ++luckPicks;
            }
            running += points;
        }
        EXPECT_EQ(data.m_fPointCount1, start) << "nothing moves before the trade succeeds";
        ten->pending.Commit();
        EXPECT_FLOAT_EQ(data.m_fPointCount1, running);
    }
    // Without this check the test would also pass if no round ever got past the threshold, having
    // tested nothing.
    EXPECT_GT(luckPicks, 0) << "no ten draw crossed the threshold";
}

// Compares the label prices with the prices in the requests. A coupon lowers the ten price alone
// and replaces the discount instead of adding to it: the third row has both and pays ten less the
// coupon's value. Keys in hand leave the price unchanged.
TEST_F(ChestDrawTest, TheChargeIsWhatTheLabelsShow) {
    CouponQuanData coupon;
    coupon.m_strCouponID = "Coupon_box_0001";
    const int value = WexoUtil::GetCouponPrice(coupon.m_strCouponID);
    ASSERT_GT(value, 0);
    const int ten = king->m_iJewelPriceTen;
    const int one = king->m_iJewelPrice;
    const struct {
        bool discountOne, discountTen, withCoupon, key;
        int price1, price10;
    } cases[] = {
        {false, false, false, false, one, ten},
        {true, true, false, true, one * 4 / 5, ten * 4 / 5},
        {false, true, true, false, one, ten - value},
    };
    for (const auto& c : cases) {
        // The index of the case; it works because c is a reference into the array.
        SCOPED_TRACE(&c - cases);
        draw._bGold_One = c.discountOne;
        draw._bGold_Ten = c.discountTen;
        draw.m_currCouponBoxData = c.withCoupon ? std::optional(coupon) : std::nullopt;
        data.SetBoxKey_Copper(c.key ? 3 : 0);
        EXPECT_EQ(draw.Price1(), c.price1);
        EXPECT_EQ(draw.Price10(), c.price10);
        EXPECT_EQ(draw.GetNewReq(false)->req.m_iCashPrice, c.price1);
        ChestDraw::Pending pending;
        bool best = false;
        EXPECT_EQ(draw.GetNewReq_ForKing10(pending, best)->m_iCashPrice, c.price10);
    }
    coupon.m_strCouponID = "Coupon_box_0004";
    draw.m_currCouponBoxData = coupon;
    // A coupon worth more than the ten draw brings the price down to 0, not below.
    if (WexoUtil::GetCouponPrice("Coupon_box_0004") > ten) EXPECT_EQ(draw.Price10(), 0);
}

TEST_F(ChestDrawTest, PrayersRefillOnANewServerDayAndNotWithoutTheServer) {
    data.m_LastSaveChestRefreshDate.clear();
    data.m_PrayCount = 0;
    // With no refill date stored, the first refill happens even without a server time.
    ChestDraw::RefillPrayers("");
    EXPECT_EQ(data.m_PrayCount, 20);

    const struct {
        const char* now;
        int prayers;
    } cases[] = {{"2027-03-01 23:59:00", 3}, {"", 3}, {"2027-03-02 00:00:01", 20}};
    data.m_LastSaveChestRefreshDate = "2027-03-01 08:00:00";
    for (const auto& c : cases) {
        data.m_PrayCount = 3;
        ChestDraw::RefillPrayers(c.now);
        EXPECT_EQ(data.m_PrayCount, c.prayers) << c.now;
    }
    EXPECT_EQ(data.m_LastSaveChestRefreshDate, "2027-03-02 00:00:01");
}

// A counter too high for the level's band is cut down so that forty remain: at level 20, 121
// becomes 81, and at level 31 it becomes 41. A counter already inside the band is kept, so 30 at
// level 31 stays 30 and leaves 29.
TEST_F(ChestDrawTest, TheOpeningCounterStartsEachBandWithForty) {
    const struct {
        int level, counter, left, stored;
    } cases[] = {{15, 121, 40, 121}, {20, 121, 40, 81}, {31, 121, 40, 41}, {31, 30, 29, 30}};
    for (const auto& c : cases) {
        data.SetLevel(c.level);
        data.m_iKingChestNum = c.counter;
        EXPECT_EQ(ChestDraw::ChestOpenNum(0), c.left) << c.level;
        EXPECT_EQ(data.m_iKingChestNum, c.stored);
    }
    EXPECT_EQ(ChestDraw::ChestOpenNum(1), 0);
}

}  // namespace
}  // namespace nv
