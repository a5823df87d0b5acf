/*
 * Pins the shop's arithmetic and ordering: prices the server may override, the order of coupons,
 * where rewards land, and the gold exchange. The first three tests work on the player data that
 * TradeFixture provides, setting fields directly and reading the result back through the game's
 * own functions. The exchange tests need no player and call GoldExchange alone.
 */
#include "../player/trades/TradeFixture.h"
#include "game/foundation/tables/GameData.h"
#include "game/rewards/S_Reward.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shop/GiftPriceData.h"
#include "game/shop/GoldExchange.h"

namespace nv {
namespace {

using ShopRulesTest = TradeFixture;

TEST_F(ShopRulesTest, TheServersListOverridesTheDefaults) {
    using namespace GiftPriceData;
    // The misspelt "DPCLV1" is not matched, so DPCV1 stays at 3. A negative value comes out as 0,
    // 4.2 is raised to 5, and the second entry of the same name does not count.
    user.m_ListGiftPrice = {
        {"DPCLV1", 9}, {DPC_Lv2, -2}, {ACTDPC_Lv1, 4.2f}, {ACTDPC_Lv1, 50}, {GreenHandGift, 0.5f}};
    EXPECT_EQ(DPCV1(), 3);
    EXPECT_EQ(DPCV2(), 0);
    EXPECT_EQ(ACTDPCV1(), 5);

    const GiftData& gift = *GameData::GetGiftData(60);
    BetaMode::SDKMode = eSDKMode::C_One;
    EXPECT_EQ(GP(GreenHandGift, false), 0.5f);
    // With true, GP gives the table's price in spite of the server's 0.5; in C_IOS mode the call
    // with false ignores the server as well.
    EXPECT_EQ(GP(GreenHandGift, true), gift.Price);
    BetaMode::SDKMode = eSDKMode::C_IOS;
    EXPECT_EQ(GP(GreenHandGift, false), gift.PriceRatio);
}

TEST_F(ShopRulesTest, CouponsSortByKindThenWorthThenExpiry) {
    using enum CouponType;
    const auto coupon = [](CouponType kind, const char* id, const char* discount, const char* due) {
        CouponQuanData held;
        held.m_iCouponType = kind;
        held.m_strCouponID = id;
        held.m_strDiscountNum = discount;
        held.m_strOverDueTime = due;
        return held;
    };
    // Listed in the expected order. Kind comes first, so the Refit coupon is last despite its low
    // number. Among upgrades a smaller number is worth more, 7 before 9.8, and equal ones go by
    // date. "half" is no number and sorts behind them although it expires sooner.
    const std::vector sorted{
        coupon(Coupon_Chest, "Coupon_box_0004", "10", "2027-05-01"),
        coupon(Coupon_Chest, "Coupon_box_0001", "10", "2027-04-01"),
        coupon(Coupon_Upgrade, "", "7", "2027-05-01"),
        coupon(Coupon_Upgrade, "", "9.8", "2027-04-01"),
        coupon(Coupon_Upgrade, "", "9.8", "2027-04-02"),
        coupon(Coupon_Upgrade, "", "half", "2027-03-05"),
        coupon(Coupon_Refit, "", "1", "2027-03-05"),
    };
    for (size_t a = 0; a < sorted.size(); ++a) {
        // Compares each pair both ways and each coupon with itself; the expected value is -1, 0 or
        // 1, so CompareTo must return exactly these.
        for (size_t b = 0; b < sorted.size(); ++b)
            EXPECT_EQ(sorted[a].CompareTo(sorted[b]), (a > b) - (a < b));
    }
}

TEST_F(ShopRulesTest, RewardsReachPurseBagKeysAndCoupons) {
    using enum RewardType;
    const size_t bag = data.m_listProp.size();
    user.ECouponType = CouponType::Coupon_Refit;  // left by an earlier drop
    // The item without a name adds nothing to the bag, and the key and the coupon go elsewhere, so
    // the bag grows by the rod alone. The rod has a count of 0 and must still arrive as a usable
    // item with its upgrade of 3.
    S_Reward::Judge(std::vector<RewardItem>{{gold, 500},
                                            {EtcItem, 4},
                                            {EtcItem, 3, 0, "Key_0101_12"},
                                            {EtcItem, 3, 0, "Coupon_box_0001"},
                                            {EtcItem, 0, 3, "Rod_0003_01"}});
    EXPECT_EQ(data.Gold(), 500);
    EXPECT_EQ(data.BoxKey_Copper(), 3);
    EXPECT_EQ(UserInfo::UpdateCouponInfo(CouponType::Coupon_Chest).size(), 1);
    EXPECT_EQ(data.m_listProp.size(), bag + 1);
    EXPECT_EQ(data.m_listProp.back().m_nUpgrade, 3);
    EXPECT_GT(data.m_listProp.back().m_nCount, 0);
}

TEST(GoldExchangeTest, TheDaysCountSetsThePriceBand) {
    // The bands change at 20 and at 30, so both sides of each edge are tested.
    for (const auto& [count, band] : {std::pair{0, 0}, {19, 0}, {20, 1}, {29, 1}, {30, 2}, {500, 2}})
        EXPECT_EQ(GoldExchange::PriceBand(count), band) << count;
}

TEST(GoldExchangeTest, TenExchangesHoldADoubleAndATripleBesidesTheirLuck) {
    GoldExchange exchange;
    // The draws are random, so the relation is checked over many rounds.
    for (int round = 0; round < 200; ++round) {
        const GoldExchange::Yield yield = exchange.DrawTen();
        // A triple counts in both numbers. Without luck they are 1 and 1 and the yield is 9+2+3 =
        // 14 lots; a rolled double makes 2 and 1, for 15 lots, and a rolled triple 2 and 2, for
        // 16.
        ASSERT_GE(yield.criticals, yield.bigCriticals);
        ASSERT_GE(yield.bigCriticals, 1);
        // Nine rolled exchanges, a double and a triple on top; each lucky one adds a lot, a triple two.
        ASSERT_EQ(yield.gold,
                  GoldExchange::kGold * (9 + 2 + 3 + (yield.criticals - 1) + (yield.bigCriticals - 1)));
    }
}

}  // namespace
}  // namespace nv
