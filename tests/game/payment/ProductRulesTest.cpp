#include <gtest/gtest.h>

#include "../support/TestPlayer.h"
#include "engine/core/Format.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PayData.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/shop/StoreGiftInfo.h"
#include "standin/server/PriceList.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

struct Granted {
    std::vector<ViewTiny_CDKShow::exchangeitem> lines;
    std::vector<RewardItem> rewards;
};

// Both lists start empty, so whatever they hold afterwards came from this one parse, and an
// unknown id shows as two empty lists.
Granted Parse(std::string_view id) {
    Granted granted;
    ProductCollection::ParsePaymentInfo(id, granted.lines, granted.rewards);
    return granted;
}

class ProductRules : public testing::Test {
protected:
    // The player is a member, so it is already built when this body loads the pay data, and both
    // are in place before a test parses anything.
    ProductRules() { FaHuoXiTong::LoadPayData(); }
    TestPlayer player{PreparedSave::Named("returning")};
};

TEST_F(ProductRules, EachTengLongPackGrantsItsOwnRowAtEveryLevel) {
    for (const int level : {10, 20, 40}) {
        SCOPED_TRACE(level);
        player.data.SetLevel(level);
        const Granted first = Parse("gift_Tenglong_ol");
        // An ASSERT, because the lines after it index the list and call back() on it.
        ASSERT_EQ(first.rewards.size(), 8);
        EXPECT_EQ(first.rewards[0].m_strItemId, GameData::GetGiftData(33)->ItemRodId);
        EXPECT_EQ(first.rewards.back().m_eRewardType, RewardType::gold);
        const Granted second = Parse("gift_TenglongTwo_ol");
        ASSERT_EQ(second.rewards.size(), 8);
        EXPECT_EQ(second.rewards[0].m_strItemId, GameData::GetGiftData(34)->ItemRodId);
        EXPECT_EQ(second.rewards.back().m_strItemId, GameData::GetGiftData(34)->ItemGoldId);
        EXPECT_TRUE(first.lines.empty() && second.lines.empty());
    }
}

TEST_F(ProductRules, AFailureGiftGrantsTheRowOfThePlayersLevelWhicheverWasOffered) {
    // The id names 1 each time, yet level 20 must get row 16 and level 31 row 31: the player's
    // level picks the row, not the number in the id.
    for (const auto& [level, row] : {std::pair{10, 1}, {20, 16}, {31, 31}}) {
        player.data.SetLevel(level);
        EXPECT_EQ(Parse("gift_failed_1_ol").rewards.front().m_strItemId,
                  GameData::GetGiftData(row)->ItemRodId)
            << level;
    }
}

// The order server keeps the goods of a gift of the game's tables as the game grants them at the buyer's
// level, entry for entry: a copy at another level is given what the buyer was.
TEST_F(ProductRules, TheServerKeepsAGiftsGoodsAsTheGameGrantsThemAtTheBuyersLevel) {
    standin::ServerConfig config;
    config.activities = JsonValue::object();
    const standin::PriceList prices = standin::PriceList::Of(config);
    for (const char* product :
         {"gift_NewHandGift_ol", "gift_failed_1_ol", "gift_failed_16_ol", "gift_failed_31_ol"}) {
        // 15 and 16, like 30 and 31, lie on either side of a step to the next row, where game and
        // server would first disagree if one of them moved its boundary by a level.
        for (const int level : {1, 15, 16, 30, 31, 60}) {
            SCOPED_TRACE(Format("{0} at level {1}", product, level));
            player.data.SetLevel(level);
            const std::vector<RewardItem> granted = Parse(product).rewards;
            const std::optional<JsonValue> kept = prices.GoodsOf(product, DateTime::Now(), level);
            ASSERT_TRUE(kept.has_value());
            std::vector<RewardItemConfig> configs;
            FromJson(*kept, configs);
            // The server's goods go through the shop's own reward parser, so that both sides are
            // compared as RewardItem values.
            const std::vector<RewardItem> sold = StoreGiftInfo::ParseReward(configs);
            ASSERT_EQ(sold.size(), granted.size());
            // Two empty lists would agree in size and skip the loop, proving nothing.
            ASSERT_FALSE(sold.empty());
            for (size_t i = 0; i < sold.size(); ++i) {
                EXPECT_EQ(sold[i].m_strItemId, granted[i].m_strItemId) << i;
                EXPECT_EQ(sold[i].m_iCount, granted[i].m_iCount) << i;
                EXPECT_EQ(sold[i].m_eRewardType, granted[i].m_eRewardType) << i;
                EXPECT_EQ(sold[i].m_iUpgrade, granted[i].m_iUpgrade) << i;
            }
        }
    }
    // The row depends on the level, so without one the server names no goods rather than those of
    // some default level.
    EXPECT_FALSE(prices.GoodsOf("gift_failed_1_ol", DateTime::Now()).has_value()) << "no level told";
}

TEST_F(ProductRules, AJewelTierGrantsItsRowAndAnUnknownIdNothing) {
    const PayData& row = *GameData::GetPayDataOnline().At(0);
    const Granted jewels = Parse(row.m_strId);
    ASSERT_EQ(jewels.rewards.size(), 1);
    EXPECT_EQ(jewels.rewards[0].m_iCount, row.m_iJewel);
    EXPECT_EQ(jewels.lines.at(0).total, row.m_iJewel);
    for (const char* nothing : {"no_such_pack", "NetConfig_gone", ""}) {
        const Granted none = Parse(nothing);
        EXPECT_TRUE(none.rewards.empty() && none.lines.empty()) << nothing;
    }
}

// After a restart no request has told the price: the product's own is reported.
TEST_F(ProductRules, ThePriceOfAProductIsKnownWithoutItsRequest) {
    const PayData& row = *GameData::GetPayDataOnline().At(0);
    // Prices told by requests are remembered statically by product id. The 0 shows that none was
    // told for this one, so the price on the next line can only be the product's own.
    EXPECT_EQ(TPayMsg::TryRmb(row.m_strId), 0);
    EXPECT_EQ(ProductCollection::PriceOf(row.m_strId), row.m_iRMB);
    EXPECT_GT(ProductCollection::PriceOf("gift_Tenglong_ol"), 0);
    EXPECT_EQ(ProductCollection::PriceOf("no_such_pack"), 0);
}

TEST(PaymentAttempt, ThePriceIsInFenWithHalvesToTheEvenFen) {
    // 0.125 yuan is 12.5 fen and goes down to 12, while 0.015 is 1.5 fen and goes up to 2.
    // Rounding halves up would make the first 13.
    for (const auto& [yuan, fen] :
         {std::pair{0.1f, 10}, {6.0f, 600}, {0.125f, 12}, {0.015f, 2}, {19.99f, 1999}}) {
        TPayMsg request;
        request.SetBuyRMB(yuan);
        EXPECT_EQ(HttpPaymentCtrl::ParsePayAttr(request).price, fen) << yuan;
    }
}

TEST(LocalOrder, ARefillPoolsNoIdTwiceAndASearchForgetsOnlyWhatItSent) {
    LocalOrder pool{.listUnUse = std::nullopt, .listEnd = std::vector<std::string>{"D1"}};
    // A and B enter; the second A is a repeat, the empty string is no id, and D1 is already among
    // the delivered in listEnd.
    pool.TakeRefill({"A", "B", "A", "", "D1"});
    EXPECT_EQ(pool.listUnUse, (std::vector<std::string>{"A", "B"}));
    pool.TakeRefill({"B", "C"});
    EXPECT_EQ(pool.listUnUse, (std::vector<std::string>{"A", "B", "C"}));

    // A copy, as the search must be settled by what it sent and not by what the list has become
    // since.
    const std::vector<std::string> sent = *pool.listEnd;
    pool.listEnd->insert(pool.listEnd->end(), {"D2", "D1"});  // delivered while the search was out
    // The list is now D1, D2, D1 and one D1 was sent, so only the first goes. Erasing by value
    // would also lose the D1 delivered later.
    pool.ForgetConfirmed(sent);
    EXPECT_EQ(pool.listEnd, (std::vector<std::string>{"D2", "D1"}));
}

}  // namespace
}  // namespace nv
