// The shop's gift packs, jewel shop, odds gift and coupon window, opened as a player opens them.

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/PayData.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_CouponItem.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

int Jewels() {
    return UserInfo::UserData().Jewel();
}

bool Owns(const std::string& id) {
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == id) return true;
    }
    return false;
}

PreparedSave AtLevel(int level, int jewels) {
    return {.level = level, .jewels = jewels, .placesEntered = 2};
}

TEST(FailGift, AtLevelTwentyTooFewJewelsOpenTheShortageOfferAndTakeNothing) {
    Pilot pilot({.save = AtLevel(20, 100)});
    pilot.Run("home\nwait 1\nopen fail\nwait 1.5");
    const GiftData& row = *GameData::GetGiftData(16);
    EXPECT_EQ(Sight::TextOf("ViewTiny_FailedChest/**/now"), std::to_string(row.PriceRatio));
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    EXPECT_EQ(Jewels(), 100);
    EXPECT_FALSE(UserInfo::UserData().m_bGiftBuy_GameFail_16);
    EXPECT_FALSE(Owns(row.ItemRodId));
}

// Killed in the frame of the purchase, the jewels, the pack and its mark are on disk already.
TEST(FailGift, AJewelPurchaseIsSavedAtOnce) {
    const TemporaryFolder data;
    const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                        "home\nwait 1\nopen fail\nwait 1.5\n"
                                        "tap ViewTiny_FailedChest/**/buy\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run("home\nwait 1");
    const GiftData& row = *GameData::GetGiftData(16);
    EXPECT_EQ(Jewels(), PreparedSave::Named("rich").jewels - row.PriceRatio);
    EXPECT_TRUE(UserInfo::UserData().m_bGiftBuy_GameFail_16);
    EXPECT_TRUE(Owns(row.ItemRodId));
    EXPECT_TRUE(Owns(row.ItemReelId));
}

// A band's server pack counts only with items and a price; an item that the catalogue lacks is left out.
TEST(FailGift, TheServersPackOfABandSellsOnlyWithItemsAndAPrice) {
    Pilot pilot({.save = AtLevel(20, 5000)});
    pilot.Run("home\nwait 1");
    UserInfo::Instance().bHaveGiftInfo = true;
    PreStart::Instance()->AddShopCompent();
    pilot.Wait(0.1f);
    ActivityInfo& info = *ActivityInfo::Instance();
    info.m_dataGift16 = {
        .m_iOldPrice = 900, .m_iNowPrice = 0, .m_listOfGiftData = {{"Rod_0023_01", 0, 1, PropType::PT_Rod}}};
    EXPECT_EQ(ViewTiny_FailedChest::ServerPack(16), nullptr);
    info.m_dataGift16 = {.m_iOldPrice = 900, .m_iNowPrice = 300};
    EXPECT_EQ(ViewTiny_FailedChest::ServerPack(16), nullptr);

    info.m_dataGift16 = {.m_iOldPrice = 900,
                         .m_iNowPrice = 300,
                         .m_listOfGiftData = {{"Rod_0023_01", 0, 1, PropType::PT_Rod},
                                              {"Bait_9999_99", 0, 5, PropType::PT_Lure},
                                              {"Line_0012_01", 0, 40, PropType::PT_Line}}};
    ASSERT_NE(ViewTiny_FailedChest::ServerPack(16), nullptr);
    pilot.Run("open fail\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_FailedChest/**/now"), "300");
    EXPECT_EQ(Sight::Find("ViewTiny_FailedChest/**/mainItems")->Children().size(), 2u);
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Wait(1);
    EXPECT_EQ(Jewels(), 5000 - 300);
    EXPECT_TRUE(Owns("Line_0012_01"));
    EXPECT_FALSE(Owns("Bait_9999_99"));
}

// The second dragon pack shows the whole jewels that it takes, though the server's price has a fraction.
TEST(TengLongGift, TheSecondPackShowsAndTakesTheWholePrice) {
    Pilot pilot({.save = AtLevel(18, 2000)});
    pilot.Run("home\nwait 1");
    UserInfo::Instance().m_ListGiftPrice.push_back(
        {.name = "TengLongGiftTwo", .price = 88.6f, .oldPrice = 1980});
    pilot.Run("open tenglong\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_TengLongGift/**/now"), "89");
    pilot.Tap("ViewTiny_TengLongGift/**/buy");
    pilot.Wait(1);
    const GiftData& row = *GameData::GetGiftData(34);
    EXPECT_EQ(Jewels(), 2000 - 89);
    EXPECT_TRUE(UserInfo::UserData().m_bTengLongTwoGift);
    EXPECT_TRUE(Owns(row.ItemRodId));
}

// A worn-out trial rod refuses the cast and offers the pack that replaces it.
TEST(TengLongGift, AWornTrialRodOffersItsPack) {
    static constexpr int64_t kTrialRodUid = 601;
    Pilot pilot({.save = PreparedSave{.level = 7, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                                          data.m_listProp.emplace_back("Rod_0016_01", 0, kTrialRodUid);
                                          data.m_EquipOnEquip.m_nRodUID = kTrialRodUid;
                                          data.m_EquipOnEquip.m_strLastRodID = "Rod_0016_01";
                                      }}});
    pilot.Run("home\ngofishing");
    pilot.Tap("m_sprReelIcon");
    pilot.Wait(1);
    EXPECT_TRUE(UserInfo::UserData().m_CanOpenTenglGift);
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Await("ViewTiny_TengLongGift/**/buy");
    pilot.Tap("ViewTiny_TengLongGift/**/close");
    pilot.Wait(1);
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));
}

TEST(OddsGift, TheFifthRollOffersTheLuresForOneJewelAndTheOfferIsGoneOnceBought) {
    Pilot pilot({.save = AtLevel(8, 1)});
    pilot.Run("home\ngofishing");
    SaveData_UserInfo& user = UserInfo::UserData();
    pilot.Run("open odds\nwait 1.5");
    EXPECT_TRUE(user.m_oddsGift_6);
    EXPECT_EQ(user.m_oddsGift_int, 5);
    EXPECT_TRUE(Sight::Find("ViewInner_InGameAction/**/oddsGift"));
    const std::string lure = GameData::GetGiftData(100)->ItemLureId;
    pilot.Tap("ViewTiny_OddsGift/**/buy");
    pilot.Wait(1.5);
    EXPECT_EQ(Jewels(), 0);
    EXPECT_TRUE(user.m_oddsGift_Buy);
    EXPECT_TRUE(Owns(lure));
    EXPECT_FALSE(Sight::Find("ViewTiny_OddsGift"));
}

// An offer on a jewel pack sets its price only inside its window, and only while the server's time is known.
TEST(JewelShop, AnOfferSetsItsPackOnlyInsideItsWindow) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 1");
    const std::string& pack = ProductCollection::Product_Jewel(0);
    const DateTime now = DateTime::Now();
    const auto offer = [&](double fromHours, double toHours) {
        return ListPayActive{.addCount = 999,
                             .price = 1,
                             .baseCount = 5,
                             .name = pack,
                             .start_time = now.AddHours(fromHours).ToString(),
                             .end_time = now.AddHours(toHours).ToString()};
    };
    UserInfo::Instance().m_ListPayAc = {offer(1, 5)};
    EXPECT_EQ(ViewTiny_BuyJewel::SetPriceCnt(pack), nullptr);  // not begun
    UserInfo::Instance().m_ListPayAc = {offer(-1, 5)};
    const std::string clock = GameEntryTime::NowTime();
    GameEntryTime::SetNowTime("");
    EXPECT_EQ(ViewTiny_BuyJewel::SetPriceCnt(pack), nullptr);  // no clock
    GameEntryTime::SetNowTime(clock);
    ASSERT_NE(ViewTiny_BuyJewel::SetPriceCnt(pack), nullptr);

    pilot.Run("open jewels\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_BuyJewel/**/Item1/**/AddCount"), "999");
    EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/Item1/**/FristPayDoubleSign"));
    EXPECT_FALSE(Sight::TextOf("ViewTiny_BuyJewel/**/Item1/**/timer").empty());
    EXPECT_FALSE(Sight::Find("ViewTiny_BuyJewel/**/Item2/**/FristPayDoubleSign"));
    pilot.Tap("ViewTiny_BuyJewel/**/close");
    pilot.Wait(1);
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST(CouponWindow, BandsAndTimesLeftOfItsEntries) {
    using enum CouponType;
    struct Case {
        CouponType kind;
        int discount;
        int jewels;
        const char* band;
    };
    for (const Case& c :
         {Case{Coupon_Chest, 0, 500, "CouponItem_BgRed"}, Case{Coupon_Chest, 0, 250, ""},
          Case{Coupon_Chest, 0, 1000, ""}, Case{Coupon_Chest, 0, 100, "CouponItem_BgGreen"},
          Case{Coupon_Upgrade, 3, 0, "CouponItem_BgRed"}, Case{Coupon_Refit, 4, 0, "CouponItem_BgYellow"},
          Case{Coupon_Upgrade, 9, 0, "CouponItem_BgGreen"}, Case{Coupon_Upgrade, 10, 0, ""}}) {
        EXPECT_STREQ(ViewTiny_CouponItem::BandOf(c.kind, c.discount, c.jewels), c.band)
            << c.discount << " " << c.jewels;
    }
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave::Named("returning")});
    pilot.Run("home");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(0, 59, 30)), "Left: 1 h ");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(1, 1, 0)), "Left: 1 h 2 min");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(0, 0, 30)), "Left: 1 min");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(72, 0, 0)), "Left: 72 h 1 min");
}

// The fallback discount, not a whole number, shows as it stands and takes the band of its whole part.
TEST(CouponWindow, ShowsEachKindOnItsTabAndLeadsAnUpgradeCouponToTheUpgrade) {
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave::Named("late")});
    pilot.Run("home\nwait 1\ngive Coupon_upgrade\ngive Coupon_box_0004\nwait 0.5\nopen coupons\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/upgradeList/**/number"), "9.8");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/upgradeTab/**/count"), "1");
    EXPECT_FALSE(Sight::Find("ViewTiny_Coupon/**/refitTab/**/point"));
    pilot.Tap("ViewTiny_Coupon/**/chestTab");
    pilot.Wait(0.5);
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/chestList/**/number"), "500");
    pilot.Tap("ViewTiny_Coupon/**/upgradeTab");
    pilot.Wait(0.5);
    pilot.Tap("ViewTiny_Coupon/**/upgradeList/**/use");
    pilot.Await("ViewTiny_Upgrade");
    EXPECT_FALSE(Sight::Find("ViewTiny_Coupon"));
}

}  // namespace
}  // namespace nv
