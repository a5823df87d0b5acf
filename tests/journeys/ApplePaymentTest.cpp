// The purchases of the iOS build, with the receipts checked by the stand-in's order gateway.

#include <gtest/gtest.h>

#include "engine/io/Bridge.h"
#include "engine/io/Digest.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PayData.h"
#include "game/payment/AppleTrade.h"
#include "game/payment/apple/AppleProducts.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"

namespace nv {
namespace {

// The iOS build's game, at home.
void AtHomeOnIos(Pilot& pilot) {
    BetaMode::SDKMode = eSDKMode::C_IOS;  // the boot scene has chosen the Android path by now
    pilot.Run("await avatar\nwait 2");
}

// What the iOS side reports once the App Store has taken the money.
void Purchased(Pilot& pilot, IosPayType type, const std::string& product, const std::string& transaction,
               const std::string& bundle = "com.nuvi.fishing", std::string receiptProduct = {}) {
    if (receiptProduct.empty()) receiptProduct = product;
    const JsonValue receipt{{"environment", "Sandbox"},
                            {"bundle_id", bundle},
                            {"product_id", receiptProduct},
                            {"transaction_id", transaction}};
    const JsonValue state{{"state", 1},
                          {"type", static_cast<int>(type)},
                          {"data", Base64Encode(PrintJson(receipt))},
                          {"productId", product},
                          {"amount", 1}};
    Bridge::Send("evt", "IosPayCallBack", PrintJson(state));
    pilot.Wait(2);
}

class ApplePayment : public testing::Test {
protected:
    ApplePayment() { AtHomeOnIos(pilot); }

    void Purchased(IosPayType type, const std::string& product, const std::string& transaction,
                   const std::string& bundle = "com.nuvi.fishing", std::string receiptProduct = {}) {
        nv::Purchased(pilot, type, product, transaction, bundle, std::move(receiptProduct));
    }

    static int Jewels() { return UserInfo::UserData().Jewel(); }

    Pilot pilot{{.save = PreparedSave::Named("returning")}};
};

TEST_F(ApplePayment, AJewelTierIsDeliveredOnceForItsTransaction) {
    const std::string product = AppleProducts::Product_Jewel(2);
    ASSERT_FALSE(product.empty());
    const int pack = GameData::GetPayDataIos().At(2)->m_iJewel;
    const int before = Jewels();
    Purchased(IosPayType::Jewel_6, product, "T1");
    EXPECT_EQ(Jewels(), before + pack);
    EXPECT_TRUE(Sight::Find("ViewTiny_CDKShow"));
    pilot.Run("tap ViewTiny_CDKShow/**/sure\nwait 1");

    Purchased(IosPayType::Jewel_6, product, "T1");
    EXPECT_EQ(Jewels(), before + pack) << "the same transaction reported again";
    Purchased(IosPayType::Jewel_6, product, "T2", "another.game");
    Purchased(IosPayType::Jewel_6, product, "T3", "com.nuvi.fishing", "another.product");
    EXPECT_EQ(Jewels(), before + pack) << "receipts that are not this product's, or not this game's";
}

// The goods follow the type that the iOS side reported; the TengLong gift grants its row at every level.
TEST_F(ApplePayment, GiftsAreGrantedByTheirTypeAndTheExperienceGiftToo) {
    UserInfo::UserData().SetLevel(40);
    const std::size_t items = UserInfo::UserData().m_listProp.size();
    Purchased(IosPayType::TengLongGift, AppleProducts::Product_Gift_TengLong(), "T4");
    EXPECT_GT(UserInfo::UserData().m_listProp.size(), items);
    EXPECT_TRUE(UserInfo::UserData().m_bTengLongGift);
    EXPECT_TRUE(Sight::Find("ViewTiny_Common"));
    pilot.Run("tap ViewTiny_Common/**/close\nwait 1");

    const int gold = UserInfo::UserData().Gold();
    Purchased(IosPayType::TiYanGift, AppleProducts::Product_Gift_Experience(), "T5");
    EXPECT_GT(UserInfo::UserData().Gold(), gold);
}

// A beta run has no App Store behind the jewel shop: a tier is delivered at once.
TEST_F(ApplePayment, ABetaRunDeliversAJewelTierAtOnce) {
    BetaMode::IsBeta = true;
    const PayData& tier = *GameData::GetPayDataIos().At(2);
    const int before = Jewels();
    pilot.Run("open jewels\nwait 1.5\ntap ViewTiny_BuyJewel/**/Item3/bgBtn\nwait 1");
    EXPECT_EQ(Jewels(), before + tier.m_iJewel);
    BetaMode::IsBeta = false;
}

// On the live configuration, whose recharge gift runs from 2027 on: a receipt first checked before its start
// counts toward nothing, one checked after it toward the gift, as the server recorded each.
TEST(ApplePaymentInTheRechargeGift, AReceiptCountsTowardTheGiftThatRanAtItsCheck) {
    Pilot pilot({.game = {.serverConfig = standin::ServerConfig::ShippedFile()},
                 .date = {2026, 12, 31, 23, 59, 30},
                 .save = PreparedSave::Named("returning")});
    AtHomeOnIos(pilot);
    const std::string product = AppleProducts::Product_Jewel(2);
    ASSERT_LT(DateTime::Now(), DateTime(2027, 1, 1, 0, 0, 0));
    Purchased(pilot, IosPayType::Jewel_6, product, "T-eve");
    pilot.Run("tap ViewTiny_CDKShow/**/sure\nwait 1");
    EXPECT_EQ(UserInfo::Instance().RechargeAmount(), 0) << "before the start";
    pilot.Run("skip 60\nwait 2");
    Purchased(pilot, IosPayType::Jewel_6, product, "T-new-year");
    EXPECT_EQ(UserInfo::Instance().RechargeAmount(),
              SingleIOSPlugin::arrProductAmount[static_cast<std::size_t>(IosPayType::Jewel_6)]);
}

}  // namespace
}  // namespace nv
