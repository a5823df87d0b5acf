// The king chest, as a player meets it: its three draws, its coupon, and a kill at any moment of a draw.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameStates.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ChestItems.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

constexpr int kTenPrice = 880;
constexpr const char* kOpenFromHome = "home\nwait 1\ntap toggle\ntap chest\nwait 2\n";

int Prayers() {
    return UserInfo::UserData().m_PrayCount;
}

int Jewels() {
    return UserInfo::UserData().Jewel();
}

// Grants the prizes of the reward show that is open, and closes it once its button is there. The back key
// leaves a show up: only its button closes it.
void CloseTheShow(Pilot& pilot, const std::string& show) {
    pilot.Await(show + "/**/sure", 40);
    pilot.Back();
    pilot.Wait(0.5f);
    ASSERT_TRUE(Sight::PointToPress(show + "/**/sure")) << "the back key closed " << show;
    pilot.Tap(show + "/**/sure");
    pilot.Wait(1.5f);
}

bool HasFourStarGear(const std::vector<GeneralProp>& bag, size_t from) {
    return std::any_of(std::next(bag.begin(), static_cast<long>(from)), bag.end(),
                       [](const GeneralProp& item) {
                           return PropCommon::IsRodOrReel(item.m_strPropID) &&
                                  StoreBaseItem::CreateStoreItemData(item.m_strPropID).m_nGrade >= 4;
                       });
}

TEST(Chest, AKeyAJewelAndATenDrawEachTakeTheirPriceAndPrayersFallForJewelsOnly) {
    Pilot pilot({.save = PreparedSave{.level = 20,
                                      .jewels = 2000,
                                      .catches = 40,
                                      .spareItems = 2,
                                      .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                                          data.SetBoxKey_Copper(2);
                                          data.m_nBagSlot = 60;
                                      }}});
    pilot.Run(kOpenFromHome);
    SaveData_UserInfo& data = UserInfo::UserData();
    ASSERT_EQ(Prayers(), 20);
    const int jewels = Jewels();
    const int price1 = SingleView<ViewTiny_Chest>::Existing()->Price1();
    const int price10 = SingleView<ViewTiny_Chest>::Existing()->Price10();
    EXPECT_EQ(Sight::TextOf("one/price"), Format("x{0}", price1));
    EXPECT_EQ(Sight::TextOf("ten/price"), Format("x{0}", price10));

    pilot.Tap("keyDraw");
    CloseTheShow(pilot, "ViewTiny_CRSO");
    EXPECT_EQ(data.BoxKey_Copper(), 1);
    EXPECT_EQ(Prayers(), 20);
    EXPECT_EQ(Jewels(), jewels);

    pilot.Tap("oneDraw");
    CloseTheShow(pilot, "ViewTiny_CRSO");
    EXPECT_EQ(Prayers(), 19);
    EXPECT_EQ(Jewels(), jewels - price1);

    const std::vector<GeneralProp> before(data.m_listProp.begin(), data.m_listProp.end());
    pilot.Tap("tenDraw");
    CloseTheShow(pilot, "ViewTiny_CRST");
    EXPECT_EQ(Prayers(), 18);
    EXPECT_EQ(Jewels(), jewels - price1 - price10);
    const std::vector<GeneralProp> after(data.m_listProp.begin(), data.m_listProp.end());
    EXPECT_TRUE(HasFourStarGear(after, before.size()));
    EXPECT_NE(data.m_fPointCount1, 0);

    // Too few jewels for ten: the shortage offer, and nothing else changes.
    data.SetJewel(price10 - 1);
    const float luck = data.m_fPointCount1;
    const size_t bag = data.m_listProp.size();
    pilot.Tap("tenDraw");
    pilot.Wait(1);
    EXPECT_TRUE(Sight::Find("ViewTiny_NotEnoughJewel"));
    EXPECT_EQ(Jewels(), price10 - 1);
    EXPECT_EQ(Prayers(), 18);
    EXPECT_EQ(data.m_listProp.size(), bag);
    EXPECT_EQ(data.m_fPointCount1, luck);
}

// The ring draws over every popup, so each window that the shortage offer leads to keeps it hidden: the
// offer, the jewel shop of its "All packs", and the payment sheet over either; closing the shop brings it
// back.
TEST(Chest, TheRingStaysHiddenUnderTheShortageOfferTheJewelShopAndThePaymentSheet) {
    Pilot pilot({.save = PreparedSave::Named("returning")});
    pilot.Run(kOpenFromHome);
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    ASSERT_TRUE(chest->Is3DShown());
    const auto hiddenUnder = [&](const std::string& lines, const char* what) {
        pilot.Run(lines);
        ASSERT_TRUE(Sight::Find(what)) << what;
        EXPECT_FALSE(chest->Is3DShown()) << "under " << what;
    };
    hiddenUnder("tap tenDraw\nwait 1.5", "ViewTiny_NotEnoughJewel");
    hiddenUnder("tap ViewTiny_NotEnoughJewel/**/buy\nwait 1.5", "PaySheet");
    hiddenUnder("pay decline\nwait 1.5\ntap ViewTiny_NotEnoughJewel/**/store\nwait 1.5", "ViewTiny_BuyJewel");
    hiddenUnder("tap ViewTiny_BuyJewel/**/Item3/bgBtn\nwait 1.5", "PaySheet");
    pilot.Run("pay decline\nwait 1.5\ntap ViewTiny_BuyJewel/**/close\nwait 1.5");
    EXPECT_TRUE(chest->Is3DShown());
}

// Each reward show stands between the chest's bottom panel and the top bar, in each shape of screen, so that
// its button cuts none of the panel's labels and the gold and jewels stay in sight through the reveal.
void TheShowsStandAboveTheBottomPanel(glm::ivec2 size) {
    Pilot pilot({.game = {.size = size}, .save = PreparedSave::Named("rich")});
    pilot.Run(kOpenFromHome);
    const auto expectAbove = [](const std::string& show) {
        const std::optional<Rect> sure = ScreenRect(*Sight::Find(show + "/**/sure"));
        const std::optional<Rect> prayers = ScreenRect(*Sight::Find("ViewTiny_Chest/**/prayers"));
        ASSERT_TRUE(sure && prayers) << show;
        EXPECT_GT(sure->Min().y, prayers->Max().y) << show << "'s button over the prayers left";
    };
    const auto expectBelowTheBar = [](const std::string& show) {
        const Ref<Node> title = Sight::Find(show + "/**/title");
        ASSERT_TRUE(title) << show;
        for (const char* counter : {"info/Gold", "info/Jewel"}) {
            const Ref<Node> pill = Sight::Find(counter);
            ASSERT_TRUE(pill) << counter;
            EXPECT_LE(ScreenRect(*title).value().Max().y, ScreenRect(*pill).value().Min().y)
                << show << "'s title over " << counter;
        }
    };
    pilot.Tap("oneDraw");
    pilot.Await("ViewTiny_CRSO/**/sure", 40);
    expectAbove("ViewTiny_CRSO");
    expectBelowTheBar("ViewTiny_CRSO");
    CloseTheShow(pilot, "ViewTiny_CRSO");
    pilot.Tap("tenDraw");
    pilot.Wait(3);  // the first prizes come
    expectBelowTheBar("ViewTiny_CRST");
    pilot.Await("ViewTiny_CRST/**/sure", 40);
    expectAbove("ViewTiny_CRST");
}

TEST(ChestShows, StandAboveTheBottomPanelOnATallScreen) {
    TheShowsStandAboveTheBottomPanel({640, 1136});
}

TEST(ChestShows, StandAboveTheBottomPanelOnAShortScreen) {
    TheShowsStandAboveTheBottomPanel({768, 1024});
}

TEST(Chest, TheKeyDrawWithTooFewKeysSaysSo) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(kOpenFromHome);
    UserInfo::UserData().SetBoxKey_Copper(0);
    pilot.Tap("keyDraw");
    pilot.Wait(1);
    EXPECT_EQ(ViewTiny_Common::Instance->m_lblContent->Text(), LocalizationFish::Get("_Common_KeyNotEnough"));
    EXPECT_TRUE(Sight::Find("ViewTiny_Common"));
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Wait(1);
    EXPECT_TRUE(SingleView<ViewTiny_Chest>::Existing()->Is3DShown());

    // Some keys, but fewer than the draw takes: the same dialog, and the keys stay.
    GachaData& copper = const_cast<GachaData&>(*GameData::GetBoxData_Copper(20));
    const int keyPrice = copper.m_iKeyPrice;
    copper.m_iKeyPrice = 2;
    UserInfo::UserData().SetBoxKey_Copper(1);
    pilot.Tap("keyDraw");
    pilot.Wait(1);
    EXPECT_EQ(ViewTiny_Common::Instance->m_lblContent->Text(), LocalizationFish::Get("_Common_KeyNotEnough"));
    EXPECT_EQ(UserInfo::UserData().BoxKey_Copper(), 1);
    copper.m_iKeyPrice = keyPrice;
}

// The ring shows each prize of the box once, on copies of its rows, and only as many cards as there are
// prizes.
TEST(Chest, TheRingLeavesTheTablesRowsAsTheyAreAndFillsOnlyTheCardsThereAre) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run("home\nwait 1");
    const GachaData& king = *GameData::GetBoxData_King(20);
    std::vector<GachaItemData> rows;
    for (const GachaItemData* row : king.m_listItem) rows.push_back(*row);
    rows.push_back(rows.front());
    rows.back().m_iMinCount = 0;
    rows.back().m_iMaxCount = 99;
    const std::string twice = rows.front().m_strItemID;
    ViewTiny_Chest::SeitonChestItemList(rows);
    const auto merged = std::ranges::find(rows, twice, &GachaItemData::m_strItemID);
    EXPECT_EQ(std::ranges::count(rows, twice, &GachaItemData::m_strItemID), 1);
    EXPECT_EQ(merged->m_iMinCount, 0);
    EXPECT_EQ(merged->m_iMaxCount, 99);

    const std::vector<GachaItemData*> table = king.m_listItem;
    const size_t shortBy = table.size() - 5;
    const_cast<GachaData&>(king).m_listItem.resize(5);
    pilot.Run(std::string("tap toggle\ntap chest\nwait 2"));
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    EXPECT_EQ(chest->Cards().size(), 5u);
    EXPECT_TRUE(chest->Is3DShown());
    const_cast<GachaData&>(king).m_listItem = table;
    EXPECT_GT(shortBy, 0u);
}

// The prizes' icons are pictures of their own, which home puts up ahead so that the window's first frame
// reads none of them: those put up are the ones the ring's cards show.
TEST(Chest, TheIconsPutUpAheadAtHomeAreThoseOfTheRingsCards) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    pilot.Run(kOpenFromHome);
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    ASSERT_TRUE(chest);
    std::vector<const Texture*> shown;
    for (const Ref<ChestItemGoBase>& card : chest->Cards()) {
        const Ref<Node> icon = card->GetNode().FindDescendant("icon");
        const Ref<Picture> picture = icon ? icon->GetComponent<Picture>() : nullptr;
        if (picture && picture->GetTexture()) shown.push_back(picture->GetTexture().get());
    }
    std::vector<const Texture*> ahead;
    for (const TexturePtr& icon : ViewTiny_Chest::RingIconsAt(UserInfo::UserData().Level()))
        ahead.push_back(icon.get());
    EXPECT_EQ(shown.size(), std::size_t(ViewTiny_Chest::kRingCards));
    EXPECT_EQ(ahead, shown);
}

// A chest coupon from the home screen's reminder: the chest opens with it chosen, the label and the charge
// agree, and only that coupon goes, also after leaving and coming back.
TEST(Chest, TheCouponOfTheReminderIsChargedAsShownAndOnlyItIsUsed) {
    const auto coupon = [](const char* id, int hours) {
        CouponQuanData c;
        c.m_strCouponID = id;
        c.m_iCouponNum = 1;
        c.m_iCouponType = CouponType::Coupon_Chest;
        c.m_strOverDueTime = WexoUtil::SafeDateFull(DateTime(2027, 3, 1, 12, 0, 0).AddHours(hours));
        return c;
    };
    Pilot pilot({.save = PreparedSave{.level = 20,
                                      .jewels = 5000,
                                      .catches = 40,
                                      .adjust = [&](SaveData_UserInfo& data, FishingPlayData&) {
                                          data.m_nBagSlot = 60;
                                          data.m_listCouponData = {coupon("Coupon_box_0001", 5),
                                                                   coupon("Coupon_box_0002", 2),
                                                                   coupon("Coupon_box_0001", 3)};
                                      }}});
    pilot.Run("home\nwait 1");
    const std::vector<CouponQuanData> offered = UserInfo::UpdateCouponInfo(CouponType::Coupon_Chest);
    ASSERT_FALSE(offered.empty());
    const CouponQuanData chosen = offered.front();

    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Wait(2);
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    ASSERT_TRUE(chest->m_currCouponBoxData);
    EXPECT_EQ(chest->m_currCouponBoxData->m_strOverDueTime, chosen.m_strOverDueTime);

    // Out and in again: the choice stays.
    pilot.Run("back\nwait 2\ntap toggle\ntap chest\nwait 2");
    const int price10 = chest->Price10();
    EXPECT_EQ(price10, std::max(0, kTenPrice - WexoUtil::GetCouponPrice(chosen.m_strCouponID)));
    EXPECT_EQ(Sight::TextOf("ten/price"), Format("x{0}", price10));
    const int jewels = Jewels();
    pilot.Tap("tenDraw");
    CloseTheShow(pilot, "ViewTiny_CRST");
    EXPECT_EQ(Jewels(), jewels - price10);

    std::vector<std::pair<std::string, std::string>> left;
    for (const CouponQuanData& c : UserInfo::UserData().m_listCouponData)
        left.emplace_back(c.m_strCouponID, c.m_strOverDueTime);
    EXPECT_EQ(left.size(), 2);
    EXPECT_EQ(std::ranges::count(left, std::pair(chosen.m_strCouponID, chosen.m_strOverDueTime)), 0);
    EXPECT_FALSE(chest->m_currCouponBoxData);
}

// Killed at any frame of a ten draw, the game starts again with the draw either whole or not at all.
// The key it spent, the jewels and prayer, the luck and the prize are all saved in the frame of the draw.
TEST(ChestAfterAKill, EachDrawIsKeptWholeOrNotAtAll) {
    const PreparedSave rich = PreparedSave::Named("rich");
    const struct {
        const char* button;
        int jewels;
        int prayers;  // used
        bool key;
    } draws[] = {{"tenDraw", 880, 1, false}, {"oneDraw", 98, 1, false}, {"keyDraw", 0, 0, true}};
    for (const auto& draw : draws) {
        for (const char* wait : {"0", "0.017", "0.034", "3"}) {
            SCOPED_TRACE(std::string(draw.button) + " killed after " + wait);
            const TemporaryFolder data;
            const PilotRun first = PilotRun::Of({"--data-dir", data.Path().string(), "--save", "rich"},
                                                std::string(kOpenFromHome) + "give Key_0101_10 2\ntap " +
                                                    draw.button + "\nwait " + wait + "\nkill");
            ASSERT_EQ(first.exitCode, 0) << first.output;

            Pilot pilot({.game = {.dataDirectory = data.Path()}});
            pilot.Run("home\nwait 1");
            const SaveData_UserInfo& saved = UserInfo::UserData();
            const bool drawn = saved.m_PrayCount > 0;  // the first save of the prayers is the draw's
            if (!drawn) {
                EXPECT_EQ(saved.Jewel(), rich.jewels);
                EXPECT_EQ(saved.m_fPointCount1, 0);
                EXPECT_EQ(saved.BoxKey_Copper(), 0);
                continue;
            }
            EXPECT_EQ(rich.jewels - saved.Jewel(), draw.jewels);
            EXPECT_EQ(saved.m_PrayCount, 20 - draw.prayers);
            EXPECT_EQ(saved.BoxKey_Copper(), draw.key ? 1 : 2);
            if (!draw.key) EXPECT_NE(saved.m_fPointCount1, 0);
        }
    }
}

// Each way in opens the chests with their ring, and the way out gives the screen back as it was.
TEST(ChestEntries, FromHomeTheShopAndTheWaterTheChestsOpenAndGiveTheScreenBack) {
    Pilot pilot({.save = PreparedSave::Named("rich")});
    const auto expectOpenThenBack = [&](const std::string& way, bool atHome) {
        SCOPED_TRACE(way);
        pilot.Wait(2.5f);
        const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
        ASSERT_TRUE(chest && chest->Running());
        EXPECT_TRUE(chest->Is3DShown());
        EXPECT_EQ(chest->Cards().size(),
                  std::min<size_t>(ViewTiny_Chest::kRingCards, chest->RingRows().size()));
        pilot.Run("back\nwait 1.5");
        EXPECT_FALSE(chest->Is3DShown());
        chest->Show3DCamera(false);  // as a popup that closes later does
        EXPECT_FALSE(chest->Is3DShown());
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
        EXPECT_TRUE(atHome ? ViewInner_CommonTop::IsInMain() : ViewInner_CommonTop::IsInGame());
        EXPECT_TRUE(Sight::PointToPress(atHome ? "goFishing" : "m_sprReelIcon"));
    };
    pilot.Run("home\nwait 1\ntap toggle\ntap chest");
    expectOpenThenBack("the home menu", true);

    pilot.Run("gofishing\ntap ViewInner_InGameAction/**/list\ntap ViewInner_InGameAction/**/chests");
    expectOpenThenBack("the action bar", false);

    // The shop's way to the chests that a rod comes from.
    pilot.Run(
        "tap ViewInner_InGameAction/**/list\ntap ViewInner_InGameAction/**/bag\nwait 1.5\ntap toShop\nwait "
        "1.5");
    const auto rows = ViewTiny_Bag::Instance()->GetNode().GetComponentInChildren<BagList>()->Shown();
    const auto fromChests = std::ranges::find_if(rows, [](const Ref<ViewItem_Store>& row) {
        return row->m_data->m_bLinkBox && UserInfo::UserData().Level() >= row->m_data->m_nBoxLv;
    });
    ASSERT_NE(fromChests, rows.end());
    pilot.Tap(Sight::Flipped(ScreenRect(*(*fromChests)->GetNode().Find("face/quality"))->Center()));
    pilot.Wait(1.5f);
    pilot.Tap("detail/goChest");
    expectOpenThenBack("the shop's detail", false);
    pilot.Run("fish 1");
}

// "Equip all" after a pack bought at home leads to the places where there is a list of them, and home's
// buttons, the chests' among them, open their windows again once the player is back.
void EquipABoughtPackAtHomeThenOpenTheChests(int level) {
    Pilot pilot({.save = PreparedSave{.level = level, .gold = 800}});
    pilot.Run(
        "home\nwait 1\nopen tenglong\nwait 1.5\ntap ViewTiny_TengLongGift/**/buy\nwait 1.5\npay approve\n"
        "wait 3\ntap ViewTiny_Common/**/left\nwait 2");
    const bool list = level >= 6;
    EXPECT_EQ(static_cast<bool>(Sight::Find("ViewTiny_GoFishing")), list);
    EXPECT_EQ(ViewInner_CommonTop::IsGoFishing(), list);
    if (list) pilot.Run("back\nwait 1.5");
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    pilot.Run("tap toggle\ntap chest\nwait 2.5");
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    ASSERT_TRUE(chest && chest->Running());
    EXPECT_TRUE(chest->Is3DShown());
}

TEST(ChestEntries, AfterEquippingAPackBoughtAtHomeTheChestsOpen) {
    EquipABoughtPackAtHomeThenOpenTheChests(3);
}

TEST(ChestEntries, AfterEquippingAPackBoughtAtHomeThePlacesShowAndThenTheChestsOpen) {
    EquipABoughtPackAtHomeThenOpenTheChests(7);
}

// The fail screen's way to the chests leads back to the fail screen.
TEST(ChestEntries, TheFailScreensChestLeadsBackToIt) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("home\ngofishing");
    SaveData_UserInfo& data = UserInfo::UserData();
    data.m_GiftBuy_FristGift = data.m_bGiftBuy_GameFail_1 = data.m_bTengLongGift = true;
    Angler angler(pilot);
    angler.Cast();
    angler.AwaitState(STATE_INGAME::LineBreaking);
    pilot.Await("Fail/**/again");
    pilot.Wait(1);
    std::string chestLink;
    for (const std::string link : {"link0", "link1", "link2"}) {
        const Ref<Node> shown = Sight::Find("Fail/**/" + link);
        if (shown && shown->Find("icon")->GetComponent<Sprite>()->SpriteName() == "menuChest")
            chestLink = link;
    }
    ASSERT_FALSE(chestLink.empty());
    pilot.Tap("Fail/**/" + chestLink);
    pilot.Wait(2.5f);
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    ASSERT_TRUE(chest && chest->Running());
    EXPECT_TRUE(chest->Is3DShown());
    pilot.Run("back\nwait 1.5");
    EXPECT_FALSE(chest->Is3DShown());
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_TRUE(Sight::PointToPress("Fail/**/quit"));
    pilot.Run("tap Fail/**/quit\nwait 2\nfish 1");
}

}  // namespace
}  // namespace nv
