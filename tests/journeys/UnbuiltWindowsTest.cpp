// The buttons that lead to features still to be built. Each must act as if its window had closed at once:
// input free, the top bar back in its place, no popup left over, and nothing charged.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameStates.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_CDKShow.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// What a window that opens nothing must leave as it was.
auto Holdings() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    return std::tuple(data.Gold(), data.Jewel(), data.Energy(), data.BoxKey_Copper(), data.m_listProp.size(),
                      data.m_listCouponData.size());
}

class UnbuiltWindows : public testing::Test {
protected:
    // `atHome`: the top bar shows the home layout; else that of the water.
    void ExpectAtRest(const std::string& after, bool atHome) {
        SCOPED_TRACE("after " + after);
        pilot.Wait(1);
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
        EXPECT_EQ(Holdings(), before);
        if (atHome) {
            EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
            EXPECT_TRUE(Sight::PointToPress("withHead/avatar"));
            EXPECT_TRUE(Sight::PointToPress("goFishing"));
        } else {
            EXPECT_TRUE(ViewInner_CommonTop::IsInGame());
            EXPECT_TRUE(Sight::PointToPress("withBack/back"));
            EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));
        }
    }

    // The shop's way to the chests that a rod comes from.
    void GoToTheChestsFromTheShop(bool atHome) {
        pilot.Tap(atHome ? "bag" : "ViewInner_InGameAction/**/bag");
        pilot.Wait(1.5f);
        pilot.Tap("toShop");
        pilot.Wait(1.5f);
        const auto rows = ViewTiny_Bag::Instance()->GetNode().GetComponentInChildren<BagList>()->Shown();
        const auto fromChests = std::ranges::find_if(rows, [](const Ref<ViewItem_Store>& row) {
            return row->m_data->m_bLinkBox && UserInfo::UserData().Level() >= row->m_data->m_nBoxLv;
        });
        ASSERT_NE(fromChests, rows.end());
        const Ref<ViewItem_Store> row = *fromChests;
        pilot.Tap(Sight::Flipped(ScreenRect(*row->GetNode().Find("face/quality"))->Center()));
        pilot.Wait(1.5f);
        pilot.Tap("detail/goChest");
        ExpectAtRest("the shop's way to the chests", atHome);
    }

    void TapEach(std::initializer_list<const char*> paths, bool atHome) {
        for (const char* path : paths) {
            pilot.Tap(path);
            ExpectAtRest(path, atHome);
        }
    }

    // For the buttons that only an event or a purchase brings out.
    void ClickEach(std::initializer_list<std::pair<const char*, ClickDad*>> buttons, bool atHome) {
        for (const auto& [name, button] : buttons) {
            button->CallClick();
            ExpectAtRest(name, atHome);
        }
    }

    Pilot pilot{{.save = PreparedSave::Named("rich")}};
    decltype(Holdings()) before;
};

TEST_F(UnbuiltWindows, TheHomeButtonsThatLeadToThemLeaveTheHomeScreenAsItWas) {
    pilot.Run("home\nwait 1");
    before = Holdings();
    TapEach({"recharge", "giftChaojidalibao/box", "giftTengLong/box", "giftTuHao/box", "Jewel"}, true);
    pilot.Tap("toggle");
    TapEach({"events", "chest"}, true);

    UI_HouseMenu& menu = *UI_HouseMenu::Instance;
    ClickEach({{"coupons", &*menu.m_btnCoupon},
               {"New Year", &*menu.m_BtnXinChun},
               {"30-day sign-in", &*menu.m_signjewel},
               {"7-day sign-in", &*menu.m_signjewel7},
               {"double gold", &*menu.btn_goldDouble},
               {"energy event", &*menu.btn_Energy},
               {"wheel", &*menu.m_btnLuckyWheel}},
              true);

    // The gift that the globe offers on the way home, each of the rotation in turn.
    UserInfo& player = UserInfo::Instance();
    for (const char* rotation : {"1", "2", "3", "4", "5"}) {
        player.m_strGiftShowIndex = rotation;
        player.m_iGiftShowIndex = 0;
        UI_HouseMenu::CanOpenGiftShow = true;
        menu.SpecliGiftShow(true);
        ExpectAtRest(std::string("the gift of the rotation ") + rotation, true);
    }

    GoToTheChestsFromTheShop(true);

    pilot.Run("gofishing\nfish 1");
}

TEST_F(UnbuiltWindows, TheButtonsAtTheWaterThatLeadToThemGiveTheReelBack) {
    pilot.Run("home\ngofishing");
    before = Holdings();
    TapEach({"Jewel"}, false);
    pilot.Tap("ViewInner_InGameAction/**/list");
    TapEach({"ViewInner_InGameAction/**/chests"}, false);
    pilot.Tap("ViewInner_InGameAction/**/list");
    GoToTheChestsFromTheShop(false);

    // Each of the offers that the player's band, a purchase or an event brings out.
    const Ref<ViewInner_InGameAction> bar = ViewInner_InGameAction::Instance();
    for (const char* offer : {"failureGift", "superGift", "firstPayGift", "tengLongGift", "experienceGift",
                              "oddsGift", "knots"}) {
        bar->GetNode().FindDescendant(offer)->GetComponent<ClickDad>()->CallClick();
        ExpectAtRest(offer, false);
    }
    pilot.Run("fish 1");
}

// The jewels of a pack fly in after the shop has closed, though it never opened.
TEST_F(UnbuiltWindows, AJewelPackThatClosesTheShopStillFliesIn) {
    pilot.Run("home\nwait 1\ntap recharge\nwait 1");
    int landed = 0;
    SingleView<ViewTiny_CDKShow>::New()->Show({{"Ie_jewel_01", 60}}, {}, ProductCollection::Product_Jewel(0),
                                              [&] { ++landed; });
    pilot.Tap("ViewTiny_CDKShow/**/sure");
    pilot.Wait(5);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

// A worn-out trial rod offers the pack that would replace it, and the reel takes taps again.
TEST(UnbuiltWindowsAtACast, AWornTrialRodOffersItsPackAndLeavesTheReelFree) {
    static constexpr int64_t kTrialRodUid = 601;
    Pilot pilot({.save = PreparedSave{.level = 7, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                                          data.m_listProp.emplace_back("Rod_0016_01", 0, kTrialRodUid);
                                          data.m_EquipOnEquip.m_nRodUID = kTrialRodUid;
                                          data.m_EquipOnEquip.m_strLastRodID = "Rod_0016_01";
                                      }}});
    pilot.Run("home\ngofishing");
    const auto before = Holdings();
    pilot.Tap("m_sprReelIcon");
    pilot.Wait(1);
    EXPECT_TRUE(UserInfo::UserData().m_CanOpenTenglGift);
    pilot.Tap("ViewTiny_Common/**/ok");
    pilot.Wait(1);
    EXPECT_FALSE(ViewMask::IsLock());
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_EQ(Holdings(), before);
    EXPECT_TRUE(ViewInner_CommonTop::IsInGame());
    EXPECT_TRUE(Sight::PointToPress("m_sprReelIcon"));
}

// The account's lines of the settings serve Chinese players only.
TEST(UnbuiltWindowsInChinese, TheSettingsWaysToBindTheAccountLeaveTheSettingsOpenAndUsable) {
    Pilot pilot({.game = {.language = "zh"}, .save = PreparedSave::Named("rich")});
    pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1");
    const auto before = Holdings();
    const Ref<Node> settings = Sight::Find("ViewTiny_Setting");
    for (const char* line : {"Bind", "Phone", "Sync"}) {
        SCOPED_TRACE(line);
        settings->FindDescendant(line)->GetComponent<ClickDad>()->CallClick();
        pilot.Wait(2);
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 1);
        EXPECT_EQ(Holdings(), before);
        EXPECT_TRUE(Sight::PointToPress("ViewTiny_Setting/**/close"));
    }
    pilot.Tap("ViewTiny_Setting/**/close");
    pilot.Wait(1);
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_FALSE(ViewMask::IsLock());
}

// Loses a fight, and follows each of the fail screen's offers of a pack or of the chests. Gives their icons.
std::vector<std::string> FollowTheOffersOfAFailScreen(Pilot& pilot, const std::string& occasion) {
    Angler angler(pilot);
    angler.Cast();
    angler.AwaitState(STATE_INGAME::LineBreaking);
    pilot.Await("Fail/**/again");
    pilot.Wait(1);
    const auto before = Holdings();

    std::vector<std::string> followed;
    for (const std::string link : {"link0", "link1", "link2", "pack"}) {
        const Ref<Node> shown = Sight::Find("Fail/**/" + link);
        if (!shown) continue;
        const Ref<Node> icon = shown->Find("icon");
        const bool isOffer = link == "pack" || Sight::Find("Fail/**/" + link + "/Super") ||
                             icon->GetComponent<Sprite>()->SpriteName() == "menuChest";
        if (!isOffer) continue;
        followed.push_back(icon->GetComponent<Sprite>()->SpriteName());
        SCOPED_TRACE(occasion + ", after " + link + " (" + followed.back() + ")");
        pilot.Tap("Fail/**/" + link);
        pilot.Wait(1);
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 1);
        EXPECT_EQ(Holdings(), before);
        EXPECT_TRUE(Sight::PointToPress("Fail/**/quit"));
        EXPECT_TRUE(Sight::Find("Fail")->FindDescendant("fish")->IsActive());
        EXPECT_FALSE(Sight::Find("m_sprReelIcon"));
    }
    pilot.Tap("Fail/**/quit");
    pilot.Wait(2);
    return followed;
}

TEST(UnbuiltWindowsAfterALoss, TheFailScreensPacksAndChestsLeaveItAsItWas) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("home\ngofishing");
    EXPECT_THAT(FollowTheOffersOfAFailScreen(pilot, "with every pack on offer"),
                testing::ElementsAre("iconNewBie", "FailedICON"));

    SaveData_UserInfo& data = UserInfo::UserData();
    data.m_GiftBuy_FristGift = data.m_bGiftBuy_GameFail_1 = data.m_bTengLongGift = true;
    EXPECT_THAT(FollowTheOffersOfAFailScreen(pilot, "with the packs bought"), testing::Contains("menuChest"));
    pilot.Run("fish 1");
}

}  // namespace
}  // namespace nv
