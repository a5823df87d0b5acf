// The shop's gift packs, jewel shop, odds gift and coupon window, opened as a player opens them.

#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/PayData.h"
#include "game/items/PropCommon.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shop/ActivityInfo.h"
#include "game/shop/NetConfig.h"
#include "game/shop/windows/ViewInner_Coupon.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_CouponItem.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_GiftStore.h"
#include "game/shop/windows/ViewTiny_LimitShop.h"
#include "game/shop/windows/ViewTiny_OddsGift.h"
#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

int Jewels() {
    return UserInfo::UserData().Jewel();
}

// Compares catalogue ids and ignores the count, so an item at zero durability is still owned.
bool Owns(const std::string& id) {
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == id) return true;
    }
    return false;
}

// The fields not named here keep the defaults of PreparedSave.
PreparedSave AtLevel(int level, int jewels) {
    return {.level = level, .jewels = jewels, .placesEntered = 2};
}

TEST(FailGift, AtLevelTwentyTooFewJewelsOpenTheShortageOfferAndTakeNothing) {
    // Level 20 is offered row 16 of the gift table, where level 10 is offered row 1. The 100
    // jewels are meant to fall short of its price.
    Pilot pilot({.save = AtLevel(20, 100)});
    pilot.Run("home\nwait 1\nopen fail\nwait 1.5");
    const GiftData& row = *GameData::GetGiftData(16);
    // PriceRatio is the pack's price in jewels here: the same field is what a purchase takes off
    // in the tests below.
    EXPECT_EQ(Sight::TextOf("ViewTiny_FailedChest/**/now"), std::to_string(row.PriceRatio));
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    // The refusal has to leave everything as it was: the jewels, the mark of the purchase and the
    // bag.
    EXPECT_EQ(Jewels(), 100);
    EXPECT_FALSE(UserInfo::UserData().m_bGiftBuy_GameFail_16);
    EXPECT_FALSE(Owns(row.ItemRodId));
}

// Killed in the frame of the purchase, the jewels, the pack and its mark are on disk already.
TEST(FailGift, AJewelPurchaseIsSavedAtOnce) {
    // Declared ahead of the pilot below, so the folder is removed only after that pilot has gone.
    const TemporaryFolder data;
    // The kill follows the tap directly, with no wait and no orderly quit, so nothing but the
    // purchase itself can have written the save.
    const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                        "home\nwait 1\nopen fail\nwait 1.5\n"
                                        "tap ViewTiny_FailedChest/**/buy\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // No prepared save is given this time: the run has to live on what the killed one left in the
    // folder.
    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run("home\nwait 1");
    const GiftData& row = *GameData::GetGiftData(16);
    // Jewels, mark and items are checked together, because a save that held only some of them
    // would cost the player the jewels or give the pack away.
    EXPECT_EQ(Jewels(), PreparedSave::Named("rich").jewels - row.PriceRatio);
    EXPECT_TRUE(UserInfo::UserData().m_bGiftBuy_GameFail_16);
    EXPECT_TRUE(Owns(row.ItemRodId));
    EXPECT_TRUE(Owns(row.ItemReelId));
    // The home screen offers it no more.
    EXPECT_FALSE(UI_HouseMenu::Instance->m_btnGiftTuHao->isEnabled());
}

// A lure or line whose count its name carries is not counted again beside it, and a small cell names its item
// under its icon.
TEST(FailGift, ItsCellsCountOnceAndNameTheirItems) {
    // Level 10 gets row 1. No jewels are needed, as the test only looks at the cells.
    Pilot pilot({.save = AtLevel(10, 0)});
    pilot.Run("home\nwait 1\nopen fail\nwait 1.5");
    const GiftData& row = *GameData::GetGiftData(1);
    const std::string line = LocalizationFish::Get(row.ItemLineId);
    // Finds the large cell whose label begins with the line's name in the current language, and
    // gives an empty Ref if there is none, which the assertion below reports.
    const Ref<Node> counted = [&] {
        for (Node* cell : Sight::Find("ViewTiny_FailedChest/**/mainItems")->ChildSpan()) {
            if (cell->Find("nameLabel")->GetComponent<Label>()->Text().starts_with(line))
                return Ref<Node>(cell);
        }
        return Ref<Node>();
    }();
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->Find("nameLabel")->GetComponent<Label>()->Text(),
              fmt::format("{} x{}", line, row.ItemLineCount));
    // The label already ends in the count, so the amount beside it stays empty; otherwise the
    // player would read the number twice.
    EXPECT_EQ(counted->Find("amount")->GetComponent<Label>()->Text(), "");
    // The first bonus cell speaks for the small ones, and taking it needs at least one to exist.
    Node* const small = Sight::Find("ViewTiny_FailedChest/**/bonusItems")->ChildSpan().front();
    EXPECT_FALSE(small->Find("name")->GetComponent<Label>()->Text().empty());
}

// The cells of a pack (here four large ones and its gold) stand in the middle of the band above the price,
// with no empty band.
TEST(FailGift, ItsCellsStandInTheMiddleOfTheirBand) {
    Pilot pilot({.save = AtLevel(20, 0)});
    pilot.Run("home\nwait 1\nopen fail\nwait 1.5");
    // Each box is measured in its node's own space, so it is carried into world space before boxes
    // of different parents are compared.
    const auto world = [](const Node& node) { return ContentBounds(node).Transformed(node.WorldMatrix()); };
    const Box header = world(*Sight::Find("ViewTiny_FailedChest/**/header"));
    const Box price = world(*Sight::Find("ViewTiny_FailedChest/**/price"));
    // Grows to hold both groups of cells, so the large ones and the bonus ones are centred as one
    // block.
    Box cells;
    cells.Include(world(*Sight::Find("ViewTiny_FailedChest/**/mainItems")));
    cells.Include(world(*Sight::Find("ViewTiny_FailedChest/**/bonusItems")));
    // The free height from the top of the price to the bottom of the header, with y growing
    // upwards.
    const float band = header.min.y - price.max.y;
    // The gaps above and below the cells are compared as shares of the band. In a band of 200,
    // gaps of 30 and 33 give 0.150 and 0.165 and pass, while 30 and 36 differ by 0.03 and fail.
    EXPECT_NEAR((header.min.y - cells.max.y) / band, (cells.min.y - price.max.y) / band, 0.02);
}

TEST(FailGift, AtLevelTenAFullBagWarnsBeforeAnyPayment) {
    Pilot pilot({.save = PreparedSave{
                     .level = 10, .spareItems = 20, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                         // The smallest bag together with twenty spare items leaves no room for
                         // the pack.
                         data.m_nBagSlot = UserInfo::SlotSizeMin;
                     }}});
    pilot.Run("home\nwait 1\nopen fail\nwait 1.5");
    EXPECT_TRUE(Sight::Find("ViewTiny_FailedChest/**/mainItems"));
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Wait(1);
    // The warning has to come in place of the payment, since a pack paid for with no room could
    // not be put in the bag.
    EXPECT_TRUE(Sight::Find("ViewTiny_CommonWarning"));
    EXPECT_FALSE(UserInfo::UserData().m_bGiftBuy_GameFail_1);
}

// A band's server pack counts only with items and a price; an item that the catalogue lacks is left out.
TEST(FailGift, TheServersPackOfABandSellsOnlyWithItemsAndAPrice) {
    Pilot pilot({.save = AtLevel(20, 5000)});
    pilot.Run("home\nwait 1");
    // The flag is set and the shop's parts are added before ActivityInfo::Instance() is
    // dereferenced below.
    UserInfo::Instance().bHaveGiftInfo = true;
    PreStart::Instance()->AddShopCompent();
    pilot.Wait(0.1f);
    ActivityInfo& info = *ActivityInfo::Instance();
    // The first of two halves: this pack has an item but a price of 0, the next one a price but no
    // items. Neither counts, and ServerPack answers null.
    info.m_dataGift16 = {
        .m_iOldPrice = 900, .m_iNowPrice = 0, .m_listOfGiftData = {{"Rod_0023_01", 0, 1, PropType::PT_Rod}}};
    EXPECT_EQ(ViewTiny_FailedChest::ServerPack(16), nullptr);
    info.m_dataGift16 = {.m_iOldPrice = 900, .m_iNowPrice = 300};
    EXPECT_EQ(ViewTiny_FailedChest::ServerPack(16), nullptr);

    // Complete now, with one item that the catalogue does not know. That one is dropped without
    // spoiling the pack, so three entries make two cells.
    info.m_dataGift16 = {.m_iOldPrice = 900,
                         .m_iNowPrice = 300,
                         .m_listOfGiftData = {{"Rod_0023_01", 0, 1, PropType::PT_Rod},
                                              {"Bait_9999_99", 0, 5, PropType::PT_Lure},
                                              {"Line_0012_01", 0, 40, PropType::PT_Line}}};
    // Checked before the window opens, so that a pack refused here is not mistaken for a fault of
    // the window.
    ASSERT_NE(ViewTiny_FailedChest::ServerPack(16), nullptr);
    pilot.Run("open fail\nwait 1.5");
    // The server's price replaces the one in the table's row for this band.
    EXPECT_EQ(Sight::TextOf("ViewTiny_FailedChest/**/now"), "300");
    EXPECT_EQ(Sight::Find("ViewTiny_FailedChest/**/mainItems")->Children().size(), 2u);
    pilot.Tap("ViewTiny_FailedChest/**/buy");
    pilot.Wait(1);
    // The server's price is also the one that is charged: 5000 less 300 leaves 4700.
    EXPECT_EQ(Jewels(), 5000 - 300);
    EXPECT_TRUE(Owns("Line_0012_01"));
    EXPECT_FALSE(Owns("Bait_9999_99"));
}

// The second dragon pack shows the server's price as sent, and takes it rounded to whole jewels.
TEST(TengLongGift, TheSecondPackShowsTheServersPriceAndTakesItRounded) {
    Pilot pilot({.save = AtLevel(18, 2000)});
    pilot.Run("home\nwait 1");
    // The price is put in the list before the window is opened, so the window finds it when it
    // draws.
    UserInfo::Instance().m_ListGiftPrice.push_back(
        {.name = "TengLongGiftTwo", .price = 88.6f, .oldPrice = 1980});
    pilot.Run("open tenglong\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_TengLongGift/**/now"), "88.6");
    pilot.Tap("ViewTiny_TengLongGift/**/buy");
    pilot.Wait(1);
    const GiftData& row = *GameData::GetGiftData(34);
    // 88.6 is rounded to 89 and leaves 1911. Cutting off the fraction would take 88 and leave
    // 1912.
    EXPECT_EQ(Jewels(), 2000 - 89);
    EXPECT_TRUE(UserInfo::UserData().m_bTengLongTwoGift);
    EXPECT_TRUE(Owns(row.ItemRodId));
}

// A worn-out trial rod refuses the cast and offers the pack that replaces it.
TEST(TengLongGift, AWornTrialRodOffersItsPack) {
    // A fixed uid lets the test recognise the same rod after the pack has changed its catalogue
    // id.
    static constexpr int64_t kTrialRodUid = 601;
    Pilot pilot({.save = PreparedSave{.level = 7, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                                          // The count of a rod is its durability, so 0 makes this
                                          // one worn out. It is then equipped by uid, or the cast
                                          // would use another rod.
                                          data.m_listProp.emplace_back("Rod_0016_01", 0, kTrialRodUid);
                                          data.m_EquipOnEquip.m_nRodUID = kTrialRodUid;
                                          data.m_EquipOnEquip.m_strLastRodID = "Rod_0016_01";
                                      }}});
    pilot.Run("home\ngofishing");
    // A tap on the reel is the cast, which the worn rod must refuse.
    pilot.Tap("m_sprReelIcon");
    pilot.Wait(1);
    // The refused cast sets this flag, and the pack's window comes after the player answers the
    // message.
    EXPECT_TRUE(UserInfo::UserData().m_CanOpenTenglGift);
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Await("ViewTiny_TengLongGift/**/buy");
    pilot.Tap("ViewTiny_TengLongGift/**/close");
    pilot.Wait(1);
    // Turning the pack down must give the game back: no lock left behind, and the reel open to a
    // press so that the cast can be tried again.
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));

    // Bought at the sheet, the pack turns the worn rod into its own at full durability, and is offered no
    // more.
    pilot.Tap("m_sprReelIcon");
    pilot.Wait(1);
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Await("ViewTiny_TengLongGift/**/buy");
    pilot.Tap("ViewTiny_TengLongGift/**/buy");
    pilot.Run("await PaySheet/**/approve\npay approve\nawait ViewTiny_Common/**/right\nwait 1");
    const GiftData& row = *GameData::GetGiftData(33);
    const SaveData_UserInfo& user = UserInfo::UserData();
    EXPECT_TRUE(user.m_bTengLongGift);
    const GeneralProp* rod = nullptr;
    for (const GeneralProp& item : user.m_listProp) {
        // Checked on each item, so the trial rod may not remain beside its replacement.
        EXPECT_NE(item.m_strPropID, "Rod_0016_01");
        // Finds the rod by its old uid. A new rod added under another uid would leave the pointer
        // null and fail the assertion below.
        if (item.m_nPropUID == kTrialRodUid) rod = &item;
    }
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->m_strPropID, row.ItemRodId);
    // Full durability is the maximum that the catalogue gives for the new rod, not for the old
    // one.
    EXPECT_EQ(rod->m_nCount, PropCommon::GetPropRod(row.ItemRodId)->m_nMaxNaiJiu);
    EXPECT_FALSE(UserInfo::Instance().TengLongGiftShowCtrl(true));
}

TEST(OddsGift, AnOfferNotTakenIsGoneAfterAnHourAndNeverMadeAgain) {
    Pilot pilot({.save = AtLevel(8, 10)});
    pilot.Run("home\ngofishing\nopen odds\nwait 1.5");
    // The button in the fishing scene is what keeps the offer within reach after its window is
    // closed.
    ASSERT_TRUE(Sight::Find("ViewInner_InGameAction/**/oddsGift"));
    EXPECT_FALSE(Sight::TextOf("ViewTiny_OddsGift/**/left").empty());
    pilot.Tap("ViewTiny_OddsGift/**/close");
    // One second more than an hour, so that the offer has just run out. The waits around it let
    // the window close and the button go.
    pilot.Run("wait 1.5\nskip 3601\nwait 1");
    EXPECT_FALSE(Sight::Find("ViewInner_InGameAction/**/oddsGift"));
    SaveData_UserInfo& user = UserInfo::UserData();
    // Remembered so that the next call can be shown to make no new roll, not merely an unlucky
    // one.
    const int rolls = user.m_oddsGift_int;
    SingleView<ViewTiny_OddsGift>::Instance()->OddsChance();
    pilot.Wait(1);
    EXPECT_EQ(user.m_oddsGift_int, rolls);
    EXPECT_FALSE(Sight::Find("ViewTiny_OddsGift"));
    // Ten jewels at the start and ten at the end: an offer that runs out costs nothing.
    EXPECT_EQ(Jewels(), 10);
}

TEST(OddsGift, TheFifthRollOffersTheLuresForOneJewelAndTheOfferIsGoneOnceBought) {
    // One jewel is exactly the price, so the purchase has to bring the balance to 0.
    Pilot pilot({.save = AtLevel(8, 1)});
    pilot.Run("home\ngofishing");
    SaveData_UserInfo& user = UserInfo::UserData();
    pilot.Run("open odds\nwait 1.5");
    EXPECT_TRUE(user.m_oddsGift_6);
    // The count of rolls stands at 5 when the offer appears, which ties the offer to the fifth
    // roll and not to chance.
    EXPECT_EQ(user.m_oddsGift_int, 5);
    EXPECT_TRUE(Sight::Find("ViewInner_InGameAction/**/oddsGift"));
    // Row 100 of the gift table names the lure that the offer grants.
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
    // Builds an offer whose window is given in hours from one fixed now: (1, 5) has yet to begin,
    // (-1, 5) began an hour ago and has five hours left.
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
    // The clock is kept and put back, because the same offer has to be found again once the time
    // is known. That shows the missing clock alone was the reason for the null.
    const std::string clock = GameEntryTime::NowTime();
    GameEntryTime::SetNowTime("");
    EXPECT_EQ(ViewTiny_BuyJewel::SetPriceCnt(pack), nullptr);  // no clock
    GameEntryTime::SetNowTime(clock);
    // An assertion, since the window checked below would make no sense without a running offer.
    ASSERT_NE(ViewTiny_BuyJewel::SetPriceCnt(pack), nullptr);

    // A seal that this build does not draw is warned of, and the pack shows its own.
    UserInfo::Instance().m_ListPayAc.front().icon = "NoSuchSeal";
    // The offer is changed before the window is opened, so the cards are drawn with it.
    pilot.Run("open jewels\nwait 1.5");
    EXPECT_EQ(
        Sight::Find("ViewTiny_BuyJewel/**/Item1/**/FristPayDoubleSign")->GetComponent<Sprite>()->SpriteName(),
        "PayDoubleSign");
    // The 999 comes from the offer's addCount, which shows that the offer still applies although
    // its seal is unknown.
    EXPECT_EQ(Sight::TextOf("ViewTiny_BuyJewel/**/Item1/**/AddCount"), "999");
    EXPECT_TRUE(Sight::Find("ViewTiny_BuyJewel/**/Item1/**/FristPayDoubleSign"));
    EXPECT_FALSE(Sight::TextOf("ViewTiny_BuyJewel/**/Item1/**/timer").empty());
    // The second card has no offer, so the first one's seal must not spread to it.
    EXPECT_FALSE(Sight::Find("ViewTiny_BuyJewel/**/Item2/**/FristPayDoubleSign"));
    // Every count is the plain number, also past a thousand.
    for (const auto& [key, row] : GameData::GetPayDataOnline()) {
        // The table counts its rows from 0 and the window its cards from 1, so row 0 is read from
        // Item1. A count of 1200 would have to read "1200", with no separator.
        EXPECT_EQ(Sight::TextOf(fmt::format("ViewTiny_BuyJewel/**/Item{}/**/AddCount", row->m_iIdx + 1)),
                  std::to_string(row->m_iJewel));
    }
    pilot.Tap("ViewTiny_BuyJewel/**/close");
    pilot.Wait(1);
    // Closing must leave neither a window waiting in the queue nor the input locked.
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_FALSE(ViewMask::IsLock());
}

// The seals that the server names are drawn; a pack's price label is the price as a number, and the
// count-down stands in its card's other top corner, under a lowered price's seal as under an extra gift's.
TEST(JewelShop, SealsPricesAndCountDownsOfTheOffers) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 1");
    const DateTime now = DateTime::Now();
    // Both offers share one window, from an hour ago to five hours ahead, so they differ only in
    // tier, type, seal and price.
    const auto offer = [&](int tier, int type, const char* icon, float price) {
        return ListPayActive{.icon = icon,
                             .addCount = 999,
                             .price = price,
                             .baseCount = 5,
                             .name = ProductCollection::Product_Jewel(tier),
                             .ActivityType = type,
                             .start_time = now.AddHours(-1).ToString(),
                             .end_time = now.AddHours(5).ToString()};
    };
    // One offer of each type: type 1 lowers the price and type 2 adds a gift. Tier 0 is drawn on
    // Item1 and tier 1 on Item2.
    UserInfo::Instance().m_ListPayAc = {offer(0, 1, "OneOfTwo", 6.5f), offer(1, 2, "PayDoubleSign", 12)};
    pilot.Run("open jewels\nwait 1.5");
    // What a card has to show for its offer: the seal's sprite, whether the seal has its glow, and
    // the price as text.
    struct Case {
        int item;
        const char* sprite;
        bool glows;
        const char* price;
    };
    // The prices keep a fraction only where there is one: 6.5 reads "6.5" and 12 reads "12", not
    // "12.0". Of the two seals only the second glows.
    for (const Case& pack : {Case{1, "OneOfTwo", false, "6.5"}, Case{2, "PayDoubleSign", true, "12"}}) {
        SCOPED_TRACE(pack.item);
        const std::string item = fmt::format("ViewTiny_BuyJewel/**/Item{}", pack.item);
        const Ref<Node> sign = Sight::Find(item + "/**/FristPayDoubleSign");
        ASSERT_TRUE(sign);
        EXPECT_EQ(sign->GetComponent<Sprite>()->SpriteName(), pack.sprite);
        EXPECT_EQ(bool(Sight::Find(item + "/**/FristPayDoubleSignEff")), pack.glows);
        // Screen rectangles let the plate, the card and the seal be compared although they hang at
        // different depths of the tree.
        const Rect plate = *ScreenRect(*sign->Find("countDown/plate"));
        const Rect card = *ScreenRect(*Sight::Find(item + "/bgBtn"));
        const Rect seal = *ScreenRect(*sign);
        // The plate may not reach past the left or right edge of the card, nor past its largest y.
        EXPECT_TRUE(plate.x >= card.x && plate.Max().x <= card.Max().x && plate.Max().y <= card.Max().y);
        // The plate has to end before the seal begins, so that the seal covers none of the time
        // left.
        EXPECT_LE(plate.Max().x, seal.x) << "the seal stands beside the count-down";
        // The price is the figure alone; its unit stands beside it.
        EXPECT_EQ(Sight::TextOf(item + "/**/Price"), pack.price);
        EXPECT_EQ(Sight::TextOf(item + "/**/jewelgiftdes/unit"), LocalizationFish::Get("_Gift_YuanUnit"));
    }
    // Asked once at the end, with both cards and their offers on the screen.
    EXPECT_TRUE(Sight::TextFaults().empty());
}

// The phone's sheet stands above the game's lock during a payment, and takes a tap as soon as it is up; it
// names the product as the store does, and says for a moment how a payment that the game will not show ended.
TEST(PaymentSheet, TakesATapAtOnceNamesTheProductAndSaysHowAPaymentEnded) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 1");
    // Pairs each answer of the sheet with the key of the text that it has to show afterwards.
    for (const auto& [answer, outcome] :
         {std::pair{"decline", "_PaySheet_Declined"}, std::pair{"fail", "_PaySheet_Failed"},
          std::pair{"late", "_PaySheet_PaidNoticeLater"}}) {
        SCOPED_TRACE(answer);
        pilot.Run(
            "open jewels\nwait 1.5\ntap ViewTiny_BuyJewel/**/Item3/bgBtn\nawait PaySheet/**/decline\nwait "
            "0.5");
        // The game is locked and the sheet can be pressed at the same moment. If the sheet stood
        // under the lock, the player could not finish the payment.
        EXPECT_TRUE(ViewMask::IsLock());
        EXPECT_TRUE(Sight::PointToPress(fmt::format("PaySheet/**/{}", answer)))
            << Sight::WhyNotPressable(fmt::format("PaySheet/**/{}", answer));
        // The store's name for the product is looked up by the product's id, jewel_6_ol, which is
        // the one on the third card.
        EXPECT_EQ(Sight::TextOf("PaySheet/**/details/product"), LocalizationFish::Get("jewel_6_ol"));
        pilot.Run(fmt::format("pay {} 1\nwait 0.3", answer));
        // The outcome is read 0.3 seconds after the answer, while the sheet is still up. The
        // button to pay has to be gone by then, so that the payment cannot be answered twice.
        EXPECT_EQ(Sight::TextOf("PaySheet/**/outcome"), LocalizationFish::Get(outcome));
        EXPECT_FALSE(Sight::Find("PaySheet/**/approve"));
        pilot.Wait(1.5);
        // The sheet leaves by itself. No tap is made between the answer and this check.
        EXPECT_FALSE(Sight::Find("PaySheet"));
        // Clears whatever windows the payment left, so the next answer starts again from the home
        // scene.
        pilot.Run("wait 3\ndismiss\nwait 1");
    }
}

// The popups that tell how a purchase went stand on a veil that darkens the window below them.
TEST(PurchaseResults, DarkenWhatStandsBelowThem) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run(
        "home\nwait 1\nopen jewels\nwait 1.5\ntap ViewTiny_BuyJewel/**/Item3/bgBtn\npay approve\n"
        "await ViewTiny_CDKShow/**/sure");
    // The first of three results: a purchase that was delivered, then a failed request, then a bag
    // without room. Each popup has its own window, so each has to bring its own veil.
    EXPECT_TRUE(Sight::Find("ViewTiny_CDKShow/**/veil"));
    pilot.Run("tap ViewTiny_CDKShow/**/sure\nwait 1\ndismiss\nopen jewels\nwait 1.5");
    // The jewel shop has been opened again, so the message has a window below it to darken.
    ViewTiny_Common::InstantiateSimple("_PayError_Request");
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_Common/**/veil"));
    pilot.Run("dismiss\nwait 1");
    SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_CommonWarning/**/veil"));
}

TEST(CouponWindow, BandsAndTimesLeftOfItsEntries) {
    using enum CouponType;
    // A coupon and the background it should get. An empty band stands for none.
    struct Case {
        CouponType kind;
        int discount;
        int jewels;
        const char* band;
    };
    // Chest coupons are judged by their jewels and upgrade or refit coupons by their discount. The
    // numbers are no simple scale: 500 is red, while 250 and 1000 have no band. A discount of 3 is
    // red, 4 yellow, 9 green, and 10 has none.
    for (const Case& c :
         {Case{Coupon_Chest, 0, 500, "CouponItem_BgRed"}, Case{Coupon_Chest, 0, 250, ""},
          Case{Coupon_Chest, 0, 1000, ""}, Case{Coupon_Chest, 0, 100, "CouponItem_BgGreen"},
          Case{Coupon_Upgrade, 3, 0, "CouponItem_BgRed"}, Case{Coupon_Refit, 4, 0, "CouponItem_BgYellow"},
          Case{Coupon_Upgrade, 9, 0, "CouponItem_BgGreen"}, Case{Coupon_Upgrade, 10, 0, ""}}) {
        // Compares the characters of the two C strings, not their addresses.
        EXPECT_STREQ(ViewTiny_CouponItem::BandOf(c.kind, c.discount, c.jewels), c.band)
            << c.discount << " " << c.jewels;
    }
    // The bands above need no running game. The times do, because their texts are expected in
    // English.
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave::Named("returning")});
    pilot.Run("home");
    // The time is the whole minutes plus one, split into hours and minutes. Here 59 + 1 = 60 gives
    // "1 h " with the minutes left out and the space kept. Below, 61 + 1 gives 1 h 2 min, 0 + 1
    // gives 1 min, and 4320 + 1 gives 72 h 1 min.
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(0, 59, 30)), "Left: 1 h ");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(1, 1, 0)), "Left: 1 h 2 min");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(0, 0, 30)), "Left: 1 min");
    EXPECT_EQ(ViewTiny_CouponItem::TimeLeftText(TimeSpan(72, 0, 0)), "Left: 72 h 1 min");
}

// The fallback discount, not a whole number, shows as the share that it takes off, and takes the band of its
// whole part.
TEST(CouponWindow, ShowsEachKindOnItsTabAndLeadsAnUpgradeCouponToTheUpgrade) {
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave::Named("late")});
    // One coupon of each of two kinds is given before the window opens. The refit kind gets none,
    // so that a tab without coupons is seen as well.
    pilot.Run("home\nwait 1\ngive Coupon_upgrade\ngive Coupon_box_0004\nwait 0.5\nopen coupons\nwait 1.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/upgradeList/**/number"), "2%");
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/upgradeTab/**/count"), "1");
    // A tab with nothing on it must not carry the mark that calls the player to it.
    EXPECT_FALSE(Sight::Find("ViewTiny_Coupon/**/refitTab/**/point"));
    pilot.Tap("ViewTiny_Coupon/**/chestTab");
    pilot.Wait(0.5);
    // The number on a chest coupon is its jewels, not a percentage as on the upgrade tab.
    EXPECT_EQ(Sight::TextOf("ViewTiny_Coupon/**/chestList/**/number"), "500");
    pilot.Tap("ViewTiny_Coupon/**/upgradeTab");
    pilot.Wait(0.5);
    pilot.Tap("ViewTiny_Coupon/**/upgradeList/**/use");
    pilot.Await("ViewTiny_Upgrade");
    pilot.Wait(1);
    // The coupon window has to make way for the upgrade, not stay open beneath it.
    EXPECT_FALSE(Sight::Find("ViewTiny_Coupon"));
    ASSERT_TRUE(ViewInner_Coupon::Instance);
    // The coupon chosen in the window has to arrive at the upgrade already selected, so the player
    // need not pick it again.
    EXPECT_EQ(ViewInner_Coupon::Instance->StrSelectItemName(), "coupon_upgrade_0");
    // Paying for the upgrade spends exactly that coupon.
    pilot.Tap("ViewTiny_Upgrade/**/high");
    pilot.Wait(2);
    // The upgrade coupon is spent and the chest coupon is still there, so the payment took no
    // coupon of another kind.
    EXPECT_TRUE(UserInfo::UpdateCouponInfo(CouponType::Coupon_Upgrade).empty());
    EXPECT_EQ(UserInfo::UpdateCouponInfo(CouponType::Coupon_Chest).size(), 1u);
}

// The wait before the chests outlives the coupon window, which is gone in the frame in which it ends.
TEST(CouponWindow, AChestCouponOpensTheChestsWithItChosen) {
    Pilot pilot({.game = {.language = "en"}, .save = PreparedSave::Named("rich")});
    pilot.Run("home\nwait 1\ngive Coupon_box_0004\nwait 0.5\nopen coupons\nwait 1.5");
    pilot.Tap("ViewTiny_Coupon/**/chestList/**/use");
    // Two seconds cover both the closing of the coupon window and the wait that follows it.
    pilot.Wait(2);
    EXPECT_FALSE(Sight::Find("ViewTiny_Coupon"));
    // Asked before Instance(), so that the checks below speak of a chest window that the coupon
    // opened.
    ASSERT_TRUE(SingleView<ViewTiny_Chest>::IsLifeOn());
    // Guards the pointer that the next line reads: a chest window opened without its coupon fails
    // here and does not crash.
    ASSERT_TRUE(SingleView<ViewTiny_Chest>::Instance()->m_currCouponBoxData);
    EXPECT_EQ(SingleView<ViewTiny_Chest>::Instance()->m_currCouponBoxData->m_strCouponID, "Coupon_box_0004");
}

// Without the server the packs are at their table's prices, with no offers, and jewels still buy gifts.
TEST(ShopWithoutServer, TablePricesNoOffersAndJewelGiftsStillSell) {
    Pilot pilot({.game = {.server = "off"}, .save = AtLevel(20, 5000)});
    pilot.Run("home\nwait 2");
    // The fail gift may come up by itself on the home screen and would cover the shop. Closing it
    // up to three times clears the way, and the bound keeps a window that returns each time from
    // holding the test for ever.
    for (int i = 0; i < 3 && Sight::Find("ViewTiny_FailedChest"); ++i)
        pilot.Run("tap ViewTiny_FailedChest/**/close\nwait 1");
    pilot.Run("open jewels\nwait 1.5");
    // Key 2 of the table is the pack on the third card. Its price has to be the table's own, as
    // there is no server to change it.
    const PayData& cheapest = **GameData::GetPayDataOnlineOri().Find(2);
    EXPECT_EQ(Sight::TextOf("ViewTiny_BuyJewel/**/Item3/**/Price"), fmt::format("{}", cheapest.m_iRMB));
    // Goes through the cards of all six tiers, since an offer left on any of them would be one
    // that no server had made.
    for (int tier = 1; tier <= 6; ++tier)
        EXPECT_FALSE(Sight::Find(fmt::format("ViewTiny_BuyJewel/**/Item{}/**/FristPayDoubleSign", tier)));
    // Money cannot get an order: no sheet, and play goes on.
    pilot.Run("tap ViewTiny_BuyJewel/**/Item3/bgBtn\nwait 2");
    EXPECT_FALSE(Sight::Find("PaySheet"));
    // An order that cannot be had must also release the lock taken for the payment, or the game
    // would stay frozen.
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(Jewels(), 5000);
    pilot.Run(
        "tap ViewTiny_BuyJewel/**/close\nwait 1\nopen fail\nwait 1.5\ntap ViewTiny_FailedChest/**/buy\nwait "
        "1");
    // A gift for jewels needs no order, so it sells and is marked as bought even with the server
    // off.
    EXPECT_EQ(Jewels(), 5000 - GameData::GetGiftData(16)->PriceRatio);
    EXPECT_TRUE(UserInfo::UserData().m_bGiftBuy_GameFail_16);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Builds a pack of 20 baits and 500 gold, on sale over a very wide window. A limit of 0 means no
// limit, and the original price is double the current one. The title is made before id is moved
// into ProductId, which is sound because braced initialisers are evaluated in order.
StoreGiftInfo Pack(std::string id, int isRmb, int price, int limit) {
    return {.Title = "Pack " + id,
            .StartTime = "2020-01-01 00:00:00",
            .EndTime = "2099-12-31 23:59:59",
            .ProductId = std::move(id),
            .Color = 2,
            .IsRMB = isRmb,
            .IsBuyCountLimit = limit > 0,
            .BuyTotalCount = limit,
            .OriginalPrice = price * 2,
            .CurrentPrice = price,
            .ListPropRewardConfig = {{.m_iRewardType = 4, .m_iCount = 20, .m_strItemId = "Bait_0100_01"},
                                     {.m_iRewardType = 1, .m_iCount = 500, .m_strItemId = "Ie_gold_01"}}};
}

TEST(GiftStore, KeepsOnlyTheServersOwnPacksEachOnceAndSellsOneForJewelsUntilItsLimit) {
    Pilot pilot({.save = AtLevel(12, 1000)});
    pilot.Run("home\nwait 1");
    // Four packs are sent and two are kept. The one named jewel_6_ol is a product of the jewel
    // shop and is dropped, and so is the second NetConfig_a.
    NetConfig::SetListGiftStoreInfo({Pack("NetConfig_a", 0, 300, 1), Pack("jewel_6_ol", 0, 1, 0),
                                     Pack("NetConfig_a", 0, 1, 0), Pack("NetConfig_b", 1, 12, 0)});
    ASSERT_EQ(NetConfig::ListGiftStoreInfo().size(), 2u);
    // Of two packs with the same id the first one wins: the price stays 300 and is not replaced by
    // 1.
    EXPECT_EQ(NetConfig::DicGiftStoreInfo().at("NetConfig_a").CurrentPrice, 300);

    pilot.Run("open giftstore\nwait 1.5");
    ASSERT_EQ(Sight::Find("ViewTiny_GiftStore/**/packs")->Children().size(), 2u);
    // Read before the purchase, because the prepared save brings its own gold and only the gain of
    // 500 is known.
    const int gold = UserInfo::UserData().Gold();
    pilot.Tap("ViewTiny_GiftStore/**/packs/pack/**/buy");
    pilot.Wait(1);
    // Granted, counted and saved; the money delivery and its report are not run.
    EXPECT_EQ(Jewels(), 700);
    EXPECT_EQ(UserInfo::UserData().Gold(), gold + 500);
    EXPECT_TRUE(Owns("Bait_0100_01"));
    // The count of purchases rises with the grant. With a limit of 1 that uses the pack up, so
    // IsShowGift has to refuse it below.
    EXPECT_EQ(NetConfig::ListGiftStoreInfo().front().BuyCount(), 1);
    EXPECT_TRUE(Sight::Find("ViewTiny_Common"));
    EXPECT_FALSE(ViewTiny_GiftStore::IsShowGift(NetConfig::ListGiftStoreInfo().front()));
}

TEST(LimitShop, DrawsForTheBandKeepsOneRowAndRefreshesForTwoJewels) {
    // The edges of the bands: 15 still belongs to band 1, 16 and 30 to band 16, and 31 to band 32.
    // A band's number is therefore a key, not always its lowest level.
    for (const auto& [level, band] : {std::pair{15, 1}, {16, 16}, {30, 16}, {31, 32}})
        EXPECT_EQ(ViewTiny_LimitShop::BandOf(level), band) << level;
    // Three jewels pay for one refresh at two jewels and leave one, which is too few for another.
    Pilot pilot({.save = AtLevel(20, 3)});
    pilot.Run("home\nwait 1");
    const std::size_t rows = GameData::GetLimitShopData("reset", 16).size();
    // Level 20 falls in band 16, so a draw gives that band's rows less the kStruckOut ones that
    // are left out.
    EXPECT_EQ(ViewTiny_LimitShop::Draw("reset", 20).size(), rows - ViewTiny_LimitShop::kStruckOut);
    pilot.Run("open limitshop\nwait 1.5");
    pilot.Tap("ViewTiny_LimitShop/**/refresh");
    pilot.Wait(1);
    EXPECT_EQ(Jewels(), 1);
    pilot.Tap("ViewTiny_LimitShop/**/refresh");
    pilot.Wait(1);
    // The second refresh is refused: the one jewel stays, and the shortage offer opens instead.
    EXPECT_EQ(Jewels(), 1);
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
}

// A rod's preview rolls its missing attributes once, and the rod bought is the one previewed.
TEST(LimitShop, ARodIsBoughtWithTheAttributesItsPreviewShowed) {
    Pilot pilot({.save = AtLevel(20, 1000)});
    pilot.Run("home\nwait 1");
    // Stays null until a fitting row turns up. The loop does not stop at the first, so the last
    // rod or reel of the band is the one used.
    const LimitTheShop* rod = nullptr;
    for (const LimitTheShop* row : GameData::GetLimitShopData("reset", 16)) {
        if (PropCommon::IsRodOrReel(row->m_strItemIdx)) rod = row;
    }
    ASSERT_NE(rod, nullptr);
    const int grade = StoreBaseItem::CreateStoreItemData(rod->m_strItemIdx).m_nGrade;
    // An item carries one attribute more than its grade, joined by slashes: grade 2 has to give
    // three parts.
    EXPECT_EQ(Split(LimitShopItem::PreviewAttributes(*rod, grade), '/').size(),
              static_cast<std::size_t>(grade + 1));

    pilot.Run("open limitshop\nwait 1.5");
    // Every offer of the draw becomes the rod's.
    for (const Ref<Node>& offer : Sight::Find("ViewTiny_LimitShop/**/offers")->Children())
        offer->GetComponent<LimitShopItem>()->Init(*rod);
    // The tap may land on any card of the draw, because each now sells the same rod.
    pilot.Tap("ViewTiny_LimitShop/**/offers/offer/card");
    pilot.Await("ViewTiny_ShopBuyRodOption");
    // The attributes are copied while the preview is open, as the window is gone once the purchase
    // is made.
    const std::string shown = ViewTiny_ShopBuyRodOption::Instance->m_rodoption;
    pilot.Wait(3);
    pilot.Tap("ViewTiny_ShopBuyRodOption/**/yes");
    pilot.Wait(2);
    // Points into the player's item list, which is not touched again before the checks below read
    // it.
    const GeneralProp* bought = nullptr;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == rod->m_strItemIdx) bought = &item;
    }
    ASSERT_NE(bought, nullptr);
    // Rolling the attributes again at the purchase would most likely give another string, and the
    // player would get a rod other than the one shown.
    EXPECT_EQ(bought->m_strAttr, shown);
    EXPECT_EQ(Jewels(), 1000 - rod->m_iItemPrice);
}

}  // namespace
}  // namespace nv
