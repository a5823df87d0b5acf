// The home screen: the top bar and levelling up, the menu, the house and the globe.

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/activities/TimedEvents.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/CouponType.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SaveFile.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/globe/ViewTiny_StageUp.h"
#include "game/shell/home/ExpValue.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/home/UI_House.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/CouponQuanData.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

class Home : public testing::Test {
protected:
    Home() { pilot.Run("home\nwait 1"); }

    void ReachLevel(int level) {
        data.SetLevel(level);
        data.SetExp(GameData::GetMinExp(level));
        Scene::FindComponent<ExpValue>()->UpdateExpForReshow();
        pilot.Wait(1);
    }

    // Checks every frame of a change of scene to home that input stays locked, and that it is free once home
    // has settled.
    void ExpectLockedUntilHomeHasCome() {
        const UISceneManager& scenes = *UISceneManager::Instance();
        int lockedFrames = 0;
        pilot.AwaitThat("the change of scene to end", [&] {
            const bool changing = scenes.GetPreScene() != SCENEType::UI_Main;
            if (changing) {
                EXPECT_TRUE(ViewMask::IsLock()) << "after " << lockedFrames << " frames";
                ++lockedFrames;
            }
            return !changing;
        });
        EXPECT_GT(lockedFrames, 3);
        pilot.Wait(1);
        EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
        EXPECT_FALSE(ViewMask::IsLock());
    }

    Pilot pilot;
    SaveData_UserInfo& data = UserInfo::UserData();
};

TEST_F(Home, TheBarFollowsTheBalancesAndEnergyComesBack) {
    data.SetGold(1234);
    data.SetJewel(-1);
    data.SetEnergy(10);
    pilot.Run("wait 2\nskip 365\nwait 2");
    EXPECT_EQ(Sight::TextOf("info/Gold/text"), WexoUtil::GetMoneyI32(1234));
    EXPECT_EQ(Sight::TextOf("info/Jewel/text"), WexoUtil::GetJewelI32(50000));
    EXPECT_EQ(data.Jewel(), -1);
    EXPECT_EQ(Sight::TextOf("info/Energy/text"), Format("12/{0}", UserInfo::DefaultEnergy));

    data.SetGold(1'000'000'001);
    EXPECT_EQ(data.Gold(), 50000);
}

TEST_F(Home, TheBarTakesOverAgainFromAWindowsCounterAfterAChangeOfScene) {
    RoleValueCtrl::ClearOnLevelChange();
    const Ref<Node> own = Sight::Find("info/Gold")->Clone(UISceneManager::IViewTiny());
    own->SetActive(false);
    data.SetGold(77);
    pilot.Wait(1);
    EXPECT_EQ(Sight::TextOf("info/Gold/text"), "77");
}

TEST_F(Home, AJumpOverSeveralLevelsPaysEachOnceAndShowsOneWindow) {
    ReachLevel(8);
    const int jewels = data.Jewel();
    const int energy = data.Energy();
    MsgManager::AddExp(GameData::GetMinExp(11) - data.Exp());
    MsgManager::AddExp(1);  // runs to the end of the same level a second time
    pilot.Run("await ViewTiny_LevelUp/**/yes\nwait 2");

    EXPECT_EQ(data.Level(), 11);
    EXPECT_EQ(data.Jewel(), jewels + 3 * 2);
    EXPECT_EQ(data.Energy(), energy + 3 * 15);
    EXPECT_EQ(UserInfo::DefaultEnergy, 95);
    EXPECT_EQ(Sight::TextOf("badge/level"), "11");
    // The figures are the level's bonuses, not the gear's totals that home and the bag call "Power" and
    // "Line".
    EXPECT_EQ(Sight::TextOf("ViewTiny_LevelUp/**/Pull/had"), Format("{0}", GameData::GetLevelBonusDamage(8)));
    for (const char* row : {"Pull", "LineLength"}) {
        const std::string caption = Sight::TextOf(std::string("ViewTiny_LevelUp/**/") + row + "/caption");
        EXPECT_NE(caption, LocalizationFish::Get("_TableMain_01")) << row;
        EXPECT_NE(caption, LocalizationFish::Get("_TableMain_02")) << row;
    }
    EXPECT_TRUE(Sight::Find("newPlace/scene"));
    EXPECT_TRUE(UserInfo::GetEventComplete(MapInfo::Place1_3));
    EXPECT_TRUE(Sight::TextFaults().empty());

    pilot.Run("tap ViewTiny_LevelUp/**/yes\nwait 2");
    EXPECT_FALSE(ViewTiny_LevelUp::Instance);
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

TEST_F(Home, LevelsGoOnRisingWhenTheBarIsShownAgainMidway) {
    ReachLevel(8);
    const int jewels = data.Jewel();
    const Ref<Node> bar = Scene::FindComponent<ExpValue>()->GetNode();
    bar->SetActive(false);
    MsgManager::AddExp(GameData::GetMinExp(11) + 1 - data.Exp());
    bar->SetActive(true);
    pilot.Wait(3);

    EXPECT_EQ(data.Level(), 11);
    EXPECT_EQ(data.Jewel(), jewels + 3 * 2);
}

// "Equip all" after a pack bought at home shows the new gear's figures on home's stat bar at once: they are
// those that the bar shows after a visit to the bag.
TEST(HomeStats, EquippingABoughtPackShowsItsFiguresAtOnce) {
    Pilot pilot({.save = PreparedSave{.level = 3, .gold = 800}});
    pilot.Run("home\nwait 1");
    const auto figures = [] {
        std::string shown;
        for (const char* stat : {"Damage", "LineLength", "WeightAdd", "RareAdd"})
            shown += Sight::TextOf(std::string("stats/") + stat + "/value") + " ";
        return shown;
    };
    const std::string before = figures();
    pilot.Run(
        "open tenglong\nwait 1.5\ntap ViewTiny_TengLongGift/**/buy\nwait 1.5\npay approve\nwait 3\n"
        "tap ViewTiny_Common/**/left\nwait 2");
    ASSERT_TRUE(ViewInner_CommonTop::IsInMain());
    const std::string equipped = figures();
    EXPECT_NE(equipped, before);
    pilot.Run("tap bag\nwait 2\nback\nwait 2");
    ASSERT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_EQ(equipped, figures());
}

TEST(Levels, RewardsAndPicturesFollowTheBands) {
    for (const auto [level, energy] : {std::pair{1, 15}, {14, 15}, {15, 20}, {49, 50}, {60, 55}}) {
        EXPECT_EQ(ExpValue::LevelUpEnergy(level), energy) << level;
    }
    EXPECT_EQ(ViewTiny_LevelUp::SceneSpriteName(16), "tex_004_01");
    EXPECT_EQ(ViewTiny_LevelUp::SceneSpriteName(50), "tex_0010_01");
    EXPECT_EQ(ViewTiny_StageUp::SceneSpriteName(3), "tex_fb002_01");
    EXPECT_EQ(ViewTiny_StageUp::SceneSpriteName(49), "tex_fb009_01");
    EXPECT_EQ(ViewTiny_StageUp::SceneSpriteName(50), "tex_fb010_01");
}

TEST_F(Home, EveryButtonLeadsBackHomeWithInputFree) {
    pilot.Run("tap toggle\nwait 1");
    for (const char* button : {"bottomRight/bag", "bottomRight/handbook", "bottomRight/aquarium", "row/shop",
                               "row/achievements", "column/chest", "column/events", "column/help", "feedback",
                               "recharge", "giftTengLong/box", "giftTuHao/box", "giftChaojidalibao/box",
                               "info/Gold", "info/Jewel", "info/Energy", "withHead/avatar"}) {
        SCOPED_TRACE(button);
        pilot.Tap(button);
        pilot.Wait(3);
        if (!ViewInner_CommonTop::IsInMain() || TinyPanelMgr::QueueSize() > 0) pilot.Run("back\nwait 3");
        EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_TRUE(Sight::PointToPress("withHead/avatar"));
    }
}

// The alpha that a node is drawn with: its own and that of every widget above it.
float DrawnAlpha(const Node& node) {
    float alpha = 1;
    for (Ref<Node> at = &const_cast<Node&>(node); at; at = at->Parent()) {
        if (const Ref<Widget> widget = at->GetComponent<Widget>()) alpha *= widget->Alpha();
    }
    return alpha;
}

// As the menu folds and unfolds, no caption of its buttons shows behind the toggle's "More".
TEST_F(Home, TheFoldingMenusCaptionsDoNotShowBehindTheToggle) {
    const Ref<Node> more = Sight::Find("toggle/text");
    ASSERT_TRUE(more);
    const Rect under = *ScreenRect(*more);
    const auto overlaps = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass % 2 == 0 ? "unfolding" : "folding");
        pilot.Tap("toggle");
        for (int frame = 0; frame < 45; ++frame) {
            for (const char* button : {"achievements", "shop", "chest", "events", "help"}) {
                const Ref<Node> caption =
                    UI_HouseMenu::Instance->GetNode().FindDescendant(button)->Find("text");
                const std::optional<Rect> rect = ScreenRect(*caption);
                if (caption->IsActiveInTree() && rect && overlaps(*rect, under))
                    EXPECT_LT(DrawnAlpha(*caption), 0.05f) << button << " at frame " << frame;
            }
            pilot.Step();
        }
        pilot.Wait(0.5);
    }
}

// The bar releases only the holds it took itself: home, arriving, settles the view twice (globe and house),
// and a window opened at the water settles it with no hold of its own.
TEST_F(Home, SettlingTheViewLeavesTheInputLockOfOthersAlone) {
    ViewMask::Lock(true);  // as a changing scene holds it
    ViewInner_CommonTop::SetCurrToLock();
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Bag);
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_TRUE(ViewMask::IsLock());
    ViewMask::Lock(false);
    EXPECT_FALSE(ViewMask::IsLock());

    // Two returns home close together take and release one hold each.
    ViewInner_CommonTop::SetCurrToLock();
    ViewInner_CommonTop::SetCurrToLock();
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
    EXPECT_TRUE(ViewMask::IsLock());
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
    EXPECT_FALSE(ViewMask::IsLock());
}

// Arriving home from the water, the globe and the house each settle the bar's view. That released the scene
// change's own hold, and taps got through while the change still ran.
TEST_F(Home, InputStaysLockedUntilTheWayHomeFromTheWaterHasEnded) {
    pilot.Run("gofishing 1");
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_Main);
    ExpectLockedUntilHomeHasCome();
}

// The way into the aquarium hands the bar's hold on to the changing scene. The bar must not go on counting
// it, or arriving home again settles the view once too often and frees the changing scene's lock.
TEST_F(Home, InputStaysLockedUntilTheWayHomeFromTheAquariumHasEnded) {
    pilot.Run("tap toggle\nwait 1\ntap bottomRight/aquarium\nwait 3");
    ASSERT_TRUE(UISceneManager::IsInAqua());
    pilot.Run("back");
    ExpectLockedUntilHomeHasCome();

    ViewMask::Lock(true);  // as a changing scene holds it
    ViewInner_CommonTop::SetCurrUI(CurrUIView::Main);
    EXPECT_TRUE(ViewMask::IsLock()) << "the bar counts a hold it no longer has";
    ViewMask::Lock(false);
}

// The globe turns to the places after a pack is equipped at home: the list of them where the level has one,
// and home stays as it is where it has not. Back from the list, and then from home, asks before quitting.
TEST_F(Home, TheGlobeTurnsToTheListOfPlacesWhereThereIsOneAndBackThenAsksBeforeQuitting) {
    TUI_WorldSphere::Instance()->BuyGoFishing();
    pilot.Wait(0.5f);
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_FALSE(SingleView<ViewTiny_GoFishing>::IsLifeOn());

    data.SetLevel(7);
    TUI_WorldSphere::Instance()->BuyGoFishing();
    pilot.Wait(1);
    ASSERT_TRUE(ViewInner_CommonTop::IsGoFishing());
    EXPECT_TRUE(SingleView<ViewTiny_GoFishing>::IsLifeOn(true));
    pilot.Run("back\nwait 1");
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_FALSE(SingleView<ViewTiny_GoFishing>::IsLifeOn(true));

    pilot.Run("back\nwait 1");
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 1);
    EXPECT_FALSE(pilot.HasQuit());
}

// A gift that is bought, or that the level's band does not offer (the dragon gift from level 31), is faded
// and without its caption; one on offer is in colour, with it. Only a bought one carries a tick.
TEST_F(Home, ABoughtGiftIsOffInEveryBandAndTicked) {
    data.m_GiftBuy_FristGift = true;
    data.m_bTengLongGift = true;
    const UI_HouseMenu& menu = *UI_HouseMenu::Instance;
    for (const auto& [level, dragon] : {std::pair{16, true}, {50, false}, {20, true}}) {  // the second one
        SCOPED_TRACE(level);
        data.SetLevel(level);
        UI_HouseMenu::Instance->GiftRefresh();
        pilot.Step();
        EXPECT_FALSE(menu.m_btnGiftChaojidalibao->isEnabled());
        EXPECT_EQ(menu.m_btnGiftChaojidalibao->Sprite()->SpriteName(), "menuGiftSuperOff");
        EXPECT_TRUE(Sight::Find("giftChaojidalibao/**/tick"));
        EXPECT_EQ(menu.m_btnGiftTengLong->isEnabled(), dragon);
        EXPECT_EQ(menu.m_btnGiftTengLong->Sprite()->SpriteName(),
                  dragon ? "menuGiftDragon" : "menuGiftDragonOff");
        EXPECT_EQ(static_cast<bool>(Sight::Find("giftTengLong/text")), dragon);
        EXPECT_FALSE(Sight::Find("giftTengLong/**/tick")) << "unbought";
    }
    data.SetLevel(10);
    UI_HouseMenu::Instance->GiftRefresh();
    pilot.Step();
    EXPECT_TRUE(Sight::Find("giftTengLong/**/tick")) << "the first dragon pack, bought";
    EXPECT_FALSE(Sight::Find("giftTuHao/**/tick"));
}

TEST_F(Home, ASignInOnTheFirstDayOfTheEventKeepsItsCount) {
    TimedEvents::SignJewel7.startTime = DateTime(2027, 3, 1, 10);
    for (const auto& [lastSign, days] : {std::pair{"2027-03-01 11:00:00", 1}, {"2027-03-01 09:00:00", 0}}) {
        data.m_strLastSignDate = lastSign;
        data.m_iSignKeeypDay7 = 1;
        UI_HouseMenu::Instance->SignJewelsa();
        EXPECT_EQ(data.m_iSignKeeypDay7, days) << lastSign;
    }
}

TEST_F(Home, ACouponWarningWithNothingToUpgradeOnlyCloses) {
    CouponQuanData coupon;
    coupon.m_iCouponType = CouponType::Coupon_Upgrade;
    coupon.m_strOverDueTime = WexoUtil::SafeDateFull(DateTime::Now().AddHours(3));
    data.m_listCouponData = {coupon};
    data.m_listProp.clear();
    UI_HouseMenu::Instance->_CouponsExpiring();
    pilot.Wait(1);
    ASSERT_EQ(TinyPanelMgr::QueueSize(), 1);

    ViewTiny_Common::Instance->m_btnA->CallClick();
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    UI_HouseMenu::Instance->_CouponsExpiring();
    pilot.Wait(1);
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
}

TEST_F(Home, BadgesComeAndGoWithTheirReasons) {
    const Node& chest = UI_HouseMenu::Instance->m_btnChest->GetNode();
    data.SetBoxKey_Copper(3);
    EXPECT_TRUE(chest.Find("chest/Main/key"));
    data.SetBoxKey_Copper(0);
    EXPECT_FALSE(chest.Find("chest"));

    MarkMgr::Instance()->ShowMarkNew_Yes(NumMarkType::Aquarium);
    EXPECT_TRUE(Sight::Find("aquarium/aquarium"));
    MarkMgr::Instance()->RefreshMarkNew();
    EXPECT_FALSE(Sight::Find("aquarium/aquarium"));
}

TEST_F(Home, TheHouseFollowsTheClock) {
    using enum UI_House::DayState;
    for (const auto [seconds, state] :
         {std::pair{240, baitian}, {60, bangwan}, {60, wanshang}, {240, baitian}}) {
        pilot.Skip(seconds);
        pilot.Wait(3.5f);
        EXPECT_EQ(UI_House::Instance->m_eCurrDayState, state);
    }
}

TEST_F(Home, ASwipeToTheRightLeadsToTheBagAndOneToTheLeftNowhere) {
    const auto swipe = [&](float pixels) {
        pilot.Press(Vec2(320, 480));
        for (int step = 0; step < 4; ++step) pilot.Drag({pixels / 4, 0});
        pilot.Release();
    };
    swipe(-240);
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    pilot.Wait(2);
    swipe(240);
    EXPECT_FALSE(ViewInner_CommonTop::IsInMain());
}

TEST_F(Home, TheGlobeRefusesAPlaceBeyondAClosedOneAndEntersAnOpenOne) {
    const Ref<TUI_WorldSphere> globe = TUI_WorldSphere::Instance();
    globe->SetSphereActive(true);
    globe->_ShowPlacesAnima(true);
    globe->BuyGoFishing();
    pilot.Wait(1);
    globe->PassStartInit(4, true);
    globe->PassStartInit(4, true);
    pilot.Wait(1);
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 1);
    pilot.Run("back\nwait 1");

    UserInfo::Instance().AppendEvent(MapInfo::Place2_2, "");
    globe->PassStartInit(4, true);
    EXPECT_EQ(ScenePlaceData::LastEnterStageIdx, 5);
    pilot.AwaitThat("the loading screen", View_Loading::Run, 5);
}

TEST_F(Home, ThreeVideosADayPayJewelsAndLaterOnesGold) {
    const int jewels = data.Jewel();
    const int gold = data.Gold();
    for (int video = 0; video < 4; ++video) TUI_WorldSphere::Instance()->VideoAdCallback();
    EXPECT_EQ(data.Jewel(), jewels + 18);
    EXPECT_EQ(data.Gold(), gold + 500);
    EXPECT_EQ(UserInfo::Instance().VideoAdCount(), 4);

    // Each reward is saved at once, together with the day's count that it raised.
    SaveData_UserInfo onDisk;
    onDisk.DataSetFromJson(SaveFile::Read(SaveFile::kMain).json);
    EXPECT_EQ(onDisk.Jewel(), jewels + 18);
    EXPECT_EQ(onDisk.Gold(), gold + 500);
    ASSERT_TRUE(onDisk.DicDaily.Find("VideoAdCount"));
    EXPECT_EQ(*onDisk.DicDaily.Find("VideoAdCount"), 4);
}

TEST_F(Home, TheNewPlacePopupAndTheDoorOpenAndClose) {
    ReachLevel(7);
    SingleView<ViewTiny_StageUp>::Instance()->Init(*GameData::GetPlace(MapInfo::Place1_2));
    pilot.Wait(1);
    pilot.Run("tap ViewTiny_StageUp/**/go\nwait 1");
    EXPECT_FALSE(SingleView<ViewTiny_StageUp>::IsLifeOn());

    Instantiate("UI/Common/UI_DoorToFishing")
        ->SetParent(ViewInner_CommonTop::Instance()->GetPanel()->GetNode());
    pilot.Run("tap door\ntap notice/**/close\nwait 0.2");
    EXPECT_FALSE(Sight::Find("lock/notice"));
}

}  // namespace
}  // namespace nv
