// Upgrades, refits and the purchase of gold and energy, played from the home screen.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/HitTest.h"
#include "game/activities/AutumnActivityData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shop/ListPayActive.h"
#include "game/shop/UIBuyManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Plays the workshop windows through a pilot that taps the real buttons, then checks the player's
// data. Each test first calls Start, which boots the game with two rods of one kind and a chosen
// stock of jewels; the other helpers need that running game. Coupons, sales and counters of
// failures are written straight into the player's data before the window that reads them is
// opened. Expected prices come from the game's own tables, so the tests check who pays, how often
// and with what rounding, not the tariff itself.
constexpr int64_t kRodUid = 501;
constexpr int64_t kCopyUid = 502;  // a second rod of the same kind
constexpr int kGold = 200'000;
constexpr const char* kRod = "Rod_0003_01";
// Two attributes, each closed by a slash. The number at the end of each rises with an upgrade:
// after the first one the string reads "D_O1/R_O1/".
constexpr const char* kAttributes = "D_O0/R_O0/";
constexpr int kSmallestPack = 2;  // the pay row of the six-yuan jewels

// A prepared player has a save but no id, as after a first run without the network: the id comes only
// after the save is read, and the first upgrade must still reach the server.
class Workshop : public testing::Test {
protected:
    // Comes before any other helper that taps, since the pilot does not exist until here. It
    // returns only when the home screen takes input and a gift that covers it has been closed;
    // otherwise the first tap on the bag could miss.
    void Start(int jewels, const std::string& server = "embedded",
               const std::string& attributes = kAttributes) {
        const auto giveRod = [attributes](SaveData_UserInfo& data, FishingPlayData&) {
            data.m_listProp.emplace_back(kRod, 70, kRodUid).m_strAttr = attributes;
            data.m_listProp.emplace_back(kRod, 70, kCopyUid).m_strAttr = attributes;
        };
        PilotOptions options{
            .save = PreparedSave{.level = 12, .gold = kGold, .jewels = jewels, .adjust = giveRod}};
        options.game.server = server;
        pilot.emplace(options);
        pilot->AwaitThat("the home screen", [] { return UI_HouseMenu::Instance && !ViewMask::IsLock(); });
        pilot->Wait(1);
        // Without the server's board the gifts are offered in their default order, the fail gift first.
        if (Sight::Find("ViewTiny_FailedChest")) Tap("ViewTiny_FailedChest/**/close");
    }

    // Finds the rod by its uid, not its kind, because both rods look alike in the bag. The row's
    // rectangle has to be flipped into the coordinates that the pilot taps in.
    void OpenForRod(const std::string& button, int64_t uid = kRodUid) {
        Tap("bag");
        const Ref<BagList> list = ViewTiny_Bag::Instance()->GetNode().GetComponentInChildren<BagList>();
        pilot->Tap(Sight::Flipped(ScreenRect(*list->Find(uid)->GetNode().Find("face/quality"))->Center()));
        pilot->Wait(1.5f);
        Tap("detail/**/" + button);
    }

    // The two seconds let a window open or a request be answered, so the next line sees the
    // result. A test that must act sooner calls the pilot directly.
    void Tap(const std::string& path) {
        pilot->Tap(path);
        pilot->Wait(2);
    }

    // The point is looked up once, before the first tap: by the second, three frames later, the
    // button may no longer be pressable, and a lookup then would have no value. The second tap
    // thus lands on the same spot whatever the game shows there.
    void DoubleTap(const std::string& path) {
        const Vec2 point = Sight::PointToPress(path).value();
        pilot->Tap(point);
        pilot->Step(3);
        pilot->Tap(point);
        pilot->Wait(2.5f);
    }

    // Every type but Coupon_Refit gets the id of an upgrade coupon. The order of the calls
    // matters, as the tests pick coupons by their place among those of one type.
    static void GiveCoupon(CouponType type, const std::string& discount) {
        CouponQuanData& coupon = Data().m_listCouponData.emplace_back();
        coupon.m_strCouponID = type == CouponType::Coupon_Refit ? "Coupon_refit" : "Coupon_upgrade";
        coupon.m_iCouponNum = 1;
        coupon.m_iCouponType = type;
        coupon.m_strDiscountNum = discount;
        coupon.m_strOverDueTime = "2027-03-03 12:00:00";
    }

    // The level is the one the upgrade leads to, so the first upgrade costs UpgradePrice(1, kind).
    // Normal is paid in gold and High in jewels.
    static int UpgradePrice(int level, UpgradeType kind) {
        return PropCommon::CalcUpgMoney(PropCommon::GetPropRod(kRod), level, kind);
    }

    // Looks the rod up afresh at each call and needs it to exist. After a sale, ask GetProp
    // instead, as the result here could not be dereferenced.
    static GeneralProp& Rod(int64_t uid = kRodUid) { return *UserInfo::Instance().GetProp(uid); }
    static SaveData_UserInfo& Data() { return UserInfo::UserData(); }

    // Empty until Start, because each test chooses its own jewels, server and attributes before
    // the game boots.
    std::optional<Pilot> pilot;
};

TEST_F(Workshop, ARodIsUpgradedToItsLimitAndADoubleTapPaysOnce) {
    Start(50'000);
    OpenForRod("upgrade");
    DoubleTap("ViewTiny_Upgrade/**/normal");
    EXPECT_EQ(Rod().m_nUpgrade, 1);
    EXPECT_EQ(Rod().m_strAttr, "D_O1/R_O1/");
    EXPECT_EQ(Data().Gold(), kGold - UpgradePrice(1, UpgradeType::Normal));

    const int limit = PropCommon::GetPropRod(kRod)->m_nRodMaxUpgNum;
    int jewels = Data().Jewel();
    // Level 1 was paid in gold above, so the jewels are charged from level 2 up to and including
    // the limit.
    for (int level = 2; level <= limit; ++level) {
        Tap("ViewTiny_Upgrade/**/high");
        jewels -= UpgradePrice(level, UpgradeType::High);
    }
    EXPECT_EQ(Rod().m_nUpgrade, limit);
    EXPECT_EQ(Data().Jewel(), jewels);
    Tap("ViewTiny_Common/**/close");
    EXPECT_FALSE(Sight::Find("ViewTiny_Upgrade/**/high"));

    // A sale gives back four fifths of the gold that the levels would have cost, whatever was paid.
    const PropData_Rod& row = *PropCommon::GetPropRod(kRod);
    // The level part is reckoned in gold even though all levels but the first were bought with
    // jewels. Only that part is cut to 0.8 and rounded up; the rod's own selling price is added
    // whole.
    const int refund = row.m_nGoldSell + CeilToInt(0.8f * PropCommon::UpgToCurrNeedMoney(&row, limit));
    const int gold = Data().Gold();
    Tap("ViewTiny_Upgrade/**/close");
    Tap("detail/**/sell");
    Tap("ViewTiny_ShopBuy/**/gold");
    EXPECT_FALSE(UserInfo::Instance().GetProp(kRodUid));
    EXPECT_EQ(Data().Gold(), gold + refund) << refund;
}

TEST_F(Workshop, WithoutTheServerAnUpgradeIsRefundedAndCanBeTriedAgain) {
    Start(50'000, "off");
    const int last = PropCommon::GetPropRod(kRod)->m_nRodMaxUpgNum;
    // One level below the limit, so that an upgrade wrongly taken as done would also announce the
    // top level. The count of 2 would reveal both a reset to 0 and one more failure counted.
    Rod().m_nUpgrade = last - 1;
    Rod().m_upgradeNum = 2;
    OpenForRod("upgrade");
    // Gold, jewels, then gold again: both currencies must come back, and the refund must leave the
    // window ready for another try.
    for (const char* button : {"normal", "high", "normal"}) {
        Tap(std::string("ViewTiny_Upgrade/**/") + button);
        Tap("ViewTiny_Common/**/close");
        EXPECT_EQ(Data().Gold(), kGold);
        EXPECT_EQ(Data().Jewel(), 50'000);
        EXPECT_EQ(Rod().m_nUpgrade, last - 1);
        EXPECT_EQ(Rod().m_strAttr, kAttributes);
        EXPECT_EQ(Rod().m_upgradeNum, 2);
        EXPECT_TRUE(UserInfo::Instance().m_strScrollNoticeList.empty()) << "the top level was announced";
        EXPECT_FALSE(ViewMask::IsLock());
    }
}

TEST_F(Workshop, EachCopyOfARodCountsItsOwnFailures) {
    Start(0);
    // Above the level where the chance is 65 %, a third failure in a row is followed by a success.
    Rod().m_nUpgrade = Rod(kCopyUid).m_nUpgrade = 5;
    // The counts differ so that a mix-up shows: the copy's 3 brings its success and falls to 0,
    // while the first rod must keep its 1.
    Rod().m_upgradeNum = 1;
    Rod(kCopyUid).m_upgradeNum = 3;
    OpenForRod("upgrade", kCopyUid);
    Tap("ViewTiny_Upgrade/**/normal");
    EXPECT_EQ(Rod(kCopyUid).m_nUpgrade, 6);
    EXPECT_EQ(Rod(kCopyUid).m_upgradeNum, 0);
    EXPECT_EQ(Rod().m_nUpgrade, 5);
    EXPECT_EQ(Rod().m_upgradeNum, 1);
}

TEST_F(Workshop, TheChosenCouponLowersThePriceAndOnlyItIsUsedUp) {
    Start(0);
    GiveCoupon(CouponType::Coupon_Refit, "5");
    GiveCoupon(CouponType::Coupon_Upgrade, "3");
    GiveCoupon(CouponType::Coupon_Upgrade, "5");
    OpenForRod("upgrade");
    Tap("coupon/toggle");
    // Places count from 0 among the upgrade coupons alone: the refit coupon is passed over, "3" is
    // number 0 and "5" is number 1.
    Tap("coupon_upgrade_1/select");
    Tap("ViewTiny_Upgrade/**/normal");
    // The "5" halves the price, rounded up: a price of 101 would cost 51.
    EXPECT_EQ(Data().Gold(), kGold - (UpgradePrice(1, UpgradeType::Normal) + 1) / 2);
    ASSERT_EQ(Data().m_listCouponData.size(), 2u);
    EXPECT_EQ(UserInfo::UpdateCouponInfo(CouponType::Coupon_Upgrade).at(0).m_strDiscountNum, "3");

    // There are no jewels for this one, and an upgrade that is refused must not use up a coupon.
    Tap("ViewTiny_Upgrade/**/high");
    Tap("ViewTiny_NotEnoughJewel/**/close");
    EXPECT_EQ(Data().m_listCouponData.size(), 2u);
    EXPECT_EQ(Rod().m_nUpgrade, 1);
}

TEST_F(Workshop, DuringTheSaleACouponIsKeptForLater) {
    Start(0);
    UserInfo::Instance().m_ListAutumnAc = {{AutumnActivityData::UpGradeG, true}};
    GiveCoupon(CouponType::Coupon_Upgrade, "5");
    OpenForRod("upgrade");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Upgrade/**/normal/text"),
              fmt::format("{}", CeilToInt(0.8f * UpgradePrice(1, UpgradeType::Normal))));
    Tap("ViewTiny_Upgrade/**/normal");
    // The sale takes a fifth off and rounds up, so 101 would cost 81. Had the coupon counted as
    // well or instead, the price would be lower.
    EXPECT_EQ(Data().Gold(), kGold - CeilToInt(0.8f * UpgradePrice(1, UpgradeType::Normal)));
    EXPECT_EQ(Data().m_listCouponData.size(), 1u);
    EXPECT_EQ(Rod().m_nUpgrade, 1);
}

TEST_F(Workshop, WithEveryAttributeLockedThereIsNothingToRefit) {
    Start(1000, "embedded", "D_O0/");  // one attribute on a rod that has room for two
    OpenForRod("refit");
    // Shows that the button worked before the lock, so the check after it proves that the lock is
    // what disabled it.
    ASSERT_TRUE(Sight::PointToPress("ViewTiny_Baptize/**/refit"));
    Tap("row0/lock");
    EXPECT_FALSE(Sight::PointToPress("ViewTiny_Baptize/**/refit"));
    EXPECT_EQ(Data().Jewel(), 1000);
}

TEST_F(Workshop, ARefitKeepsTheLockedAttributeAndPaysOnce) {
    Start(1000);
    OpenForRod("refit");
    Tap("row0/lock");
    Tap("row1/lock");
    EXPECT_FALSE(Sight::PointToPress("ViewTiny_Baptize/**/refit"));
    Tap("row1/unlock");
    DoubleTap("ViewTiny_Baptize/**/refit");
    EXPECT_TRUE(Rod().m_strAttr.starts_with("D_O0/"));
    EXPECT_NE(Rod().m_strAttr, kAttributes);
    // One locked attribute raises the price by half, in whole jewels rounded down: 25 would become
    // 37. A second charge from the double tap would show here.
    EXPECT_EQ(Data().Jewel(), 1000 - PropCommon::GetPropRod(kRod)->m_iBapPrice * 3 / 2);
    EXPECT_FALSE(ViewMask::IsLock());
}

// The end of a cloud request lets go of one hold of the input lock, whoever took it, so a second refit can
// come while the first one's attributes still roll. Its new candidates replace those being rolled.
TEST_F(Workshop, ARefitThatComesWhileTheLastOneStillRollsRollsAfresh) {
    Start(1000);
    OpenForRod("refit");
    // Taps through the pilot, since the helper's two seconds would let the roll run on too long
    // before the second refit.
    pilot->Tap("ViewTiny_Baptize/**/refit");
    pilot->Wait(0.3f);
    ASSERT_TRUE(ViewMask::IsLock());
    ViewMask::Lock(false);
    pilot->Tap("ViewTiny_Baptize/**/refit");
    pilot->Wait(3);
    // Both refits are paid in full, without the surcharge of half, as nothing is locked.
    EXPECT_EQ(Data().Jewel(), 1000 - PropCommon::GetPropRod(kRod)->m_iBapPrice * 2);
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST_F(Workshop, EnergyGetsDearerUntilTheJewelsRunOut) {
    Start(45);
    const int energy = Data().Energy();
    UIBuyManager::ShowChargeUI(BuyType::Energy);
    pilot->Wait(1);
    // The first two purchases cost 10 and 30 and leave 5 jewels, too few for the third, which
    // opens the shortage offer instead.
    for (int purchase = 0; purchase < 3; ++purchase) {
        Tap("ViewTiny_BuyCharge/**/sure");
        pilot->Wait(1);  // the notice closes
    }
    EXPECT_EQ(Data().Energy(), energy + 100);
    EXPECT_EQ(Data().Jewel(), 45 - 10 - 30);
    // The count is the number of jewels in the pack on offer, not the price of the energy.
    EXPECT_EQ(Sight::TextOf("ViewTiny_NotEnoughJewel/**/count"), "60");
}

TEST_F(Workshop, JewelsAreExchangedForGold) {
    Start(115);
    UIBuyManager::ShowChargeUI(BuyType::Gold);
    Tap("ViewTiny_BuyGod/**/one");
    // A lower bound, as an exchange may bring more than the base amount.
    EXPECT_GE(Data().Gold(), kGold + 12'000);
    Tap("ViewTiny_promptGoldOnce/**/close");

    int gold = Data().Gold();
    Tap("ViewTiny_BuyGod/**/ten");
    EXPECT_GE(Data().Gold(), gold + 9 * 12'000 + 24'000 + 36'000);
    Tap("ViewTiny_promptGold/**/close");

    gold = Data().Gold();
    Tap("ViewTiny_BuyGod/**/one");
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    EXPECT_EQ(Data().Gold(), gold);
    // One exchange and the ten took 110 of the 115 jewels together; the refused one took nothing.
    EXPECT_EQ(Data().Jewel(), 5);
}

TEST_F(Workshop, AnOfferOfTheServerShowsWhileItRunsAndThenThePackIsItselfAgain) {
    Start(0);
    // A copy, because a running offer changes the row in the table itself, and the last checks
    // need the values from before.
    const PayData plain = *GameData::GetPayDataOnline().At(kSmallestPack);
    ListPayActive& offer = UserInfo::Instance().m_ListPayAc.emplace_back();
    offer.name = ProductCollection::Product_Jewel(kSmallestPack);
    offer.addCount = 70;
    offer.price = 5;
    offer.start_time = "2027-02-01 00:00:00";
    offer.end_time = "2027-04-01 00:00:00";
    ViewTiny_Common::FastType_NotEnoughCash(1);
    pilot->Wait(1);
    EXPECT_EQ(Sight::TextOf("ViewTiny_NotEnoughJewel/**/count"), "70");
    EXPECT_EQ(GameData::GetPayDataOnline().At(kSmallestPack)->m_iJewel, 70) << "for the delivery";
    Tap("ViewTiny_NotEnoughJewel/**/close");

    // Moves the end into the game's past. The next opening of the window must then put the jewels
    // and the price of the row back.
    offer.end_time = "2027-02-02 00:00:00";
    ViewTiny_Common::FastType_NotEnoughCash(1);
    pilot->Wait(1);
    EXPECT_EQ(Sight::TextOf("ViewTiny_NotEnoughJewel/**/count"), fmt::format("{}", plain.m_iJewel));
    EXPECT_EQ(GameData::GetPayDataOnline().At(kSmallestPack)->m_iJewel, plain.m_iJewel);
    EXPECT_EQ(GameData::GetPayDataOnline().At(kSmallestPack)->m_iRMB, plain.m_iRMB);
}

TEST_F(Workshop, TheShortageOfferRecommendsTheCheapestPackThatIsEnough) {
    Start(0);
    // 61 is one more than the pack of 60 holds, so the next one is offered. No pack covers 12,001,
    // and the one of 12,000 is shown all the same.
    for (const auto& [missing, pack] : {std::pair{61, "350"}, {781, "1,800"}, {12'001, "12,000"}}) {
        ViewTiny_Common::FastType_NotEnoughCash(missing);
        pilot->Wait(1);
        EXPECT_EQ(Sight::TextOf("ViewTiny_NotEnoughJewel/**/count"), pack);
        Tap("ViewTiny_NotEnoughJewel/**/close");
    }

    // A declined payment buys nothing: the offer stays, and leads to the jewel shop.
    ViewTiny_Common::FastType_NotEnoughCash(1);
    pilot->Wait(1);
    Tap("ViewTiny_NotEnoughJewel/**/buy");
    pilot->Run("pay decline");
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    Tap("ViewTiny_NotEnoughJewel/**/store");
    EXPECT_FALSE(Sight::Find("ViewTiny_NotEnoughJewel"));
    // The shop may take longer to open than the helper waits, so its close button is awaited
    // before it is tapped.
    pilot->Await("ViewTiny_BuyJewel/**/close");
    Tap("ViewTiny_BuyJewel/**/close");
    pilot->Wait(1);
    EXPECT_EQ(Data().Jewel(), 0);
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_TRUE(Sight::PointToPress("bag"));
}

}  // namespace
}  // namespace nv
