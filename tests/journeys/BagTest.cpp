// The bag and the equipment shop, played from the home screen.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/QuestData.h"
#include "game/items/BagContents.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/BagList.h"
#include "game/items/windows/ViewItem_Store.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/items/windows/ViewTiny_SpecialRepairs.h"
#include "game/items/windows/View_InGameEquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/quests/FishingQuestParam.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Angler.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Plays the bag and the shop by tapping named places, then compares what the screen shows with the
// player's data. A test first calls Start or Open with the save it needs, and only then is there a
// game to tap or read. Rows are found through the list and given names, so that later paths can
// reach their buttons. RefusedCast builds on the same helpers but begins at the water: the reel
// refuses, the player is led to the bag or shop, and a new cast proves the remedy. Many purchases
// are double tapped to show that they are charged once.
constexpr int64_t kRodUid = 501;
// The tests find their items by these numbers, so another item placed beside one of them needs a
// number of its own, as 502 and kLureUid + 1 are.
constexpr int64_t kLureUid = 503;

class Bag : public testing::Test {
protected:
    // A player of level 12, who owns a half-worn rod besides the starter gear.
    static PreparedSave WithSpareRod() {
        // The adjust step adds to the prepared data, so the rod comes on top of the starter gear
        // and is not equipped. Its 70 is the wear left out of 140.
        return {.level = 12,
                .gold = 20'000,
                .jewels = 200,
                .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
                    data.m_listProp.emplace_back("Rod_0003_01", 70, kRodUid);
                }};
    }

    // Starts the game and waits until home accepts input. The menu exists before the mask is
    // lifted, and a tap under the mask would be lost, so both are waited for.
    void Start(PreparedSave save = WithSpareRod()) {
        pilot.emplace(PilotOptions{.save = std::move(save)});
        pilot->AwaitThat("the home screen", [] { return UI_HouseMenu::Instance && !ViewMask::IsLock(); });
        pilot->Wait(2);
    }

    void Open(PreparedSave save = WithSpareRod()) {
        Start(std::move(save));
        Tap("bag");
    }

    // The pause afterwards lets a window finish opening or closing, so the next path is looked up
    // on a settled screen.
    void Tap(const std::string& path) {
        pilot->Tap(path);
        pilot->Wait(1.5f);
    }

    // The second tap comes a few frames after the first, wherever that was.
    void DoubleTap(const std::string& path) {
        // The point is worked out once, before the first tap. The second tap then lands on the
        // same spot even if the first has opened a window or removed the button. If the path
        // cannot be pressed at the start, value() throws and the test fails there.
        const Vec2 point = Sight::PointToPress(path).value();
        pilot->Tap(point);
        pilot->Step(3);
        pilot->Tap(point);
        pilot->Wait(1.5f);
    }

    // Looked up anew at each call. The bag window has to exist by then, so this is for use after
    // the bag or shop was opened.
    static Ref<BagList> List() {
        return ViewTiny_Bag::Instance()->GetNode().GetComponentInChildren<BagList>();
    }

    // Gives the item's row a name of its own, for the pilot.
    static std::string Row(const std::string& id) {
        // The item has to be in the tab that is showing, since the result of Find is used without
        // a check. The returned name can be put in front of a path, as in Row(id) + "/equip".
        List()->Find(id)->GetNode().SetName("row_" + id);
        return "row_" + id;
    }

    // On its icon, clear of the row's buttons.
    void TapRow(Ref<ViewItem_Store> cell) {
        // Rectangles on screen count y upward and taps count it downward, so the centre is
        // flipped. A tap on a closed row opens its details, and a tap on an open one closes them.
        pilot->Tap(Sight::Flipped(ScreenRect(*cell->GetNode().Find("face/quality"))->Center()));
        pilot->Wait(1.5f);
    }
    void TapRow(const std::string& id) { TapRow(List()->Find(id)); }

    // The quest's one mark stands on the button: its bubble, at its picture's top left, lies within it.
    static void ExpectMarkOn(const std::string& button) {
        // The bubble is taken as a share of the picture: 20/104 from its left and 18/104 from its
        // top. As y counts upward, a picture 104 high has its bubble 86 above the lower edge. A
        // failed ASSERT leaves this helper only, and the calling test goes on.
        const Ref<Node> mark = Sight::Find(button + "/QuestMark");
        ASSERT_TRUE(mark) << button;
        const Rect picture = *ScreenRect(*mark);
        const Vec2 bubble{picture.x + picture.width * 20 / 104,
                          picture.y + picture.height * (1 - 18.f / 104)};
        EXPECT_TRUE(ScreenRect(*Sight::Find(button))->Contains(bubble)) << bubble.x << " " << bubble.y;
    }

    static SaveData_UserInfo& Data() { return UserInfo::UserData(); }

    // Whether the model of that rod is drawn at the water.
    static bool HoldsRod(std::string_view model) {
        // A node counts if its name begins with the model's and a mesh hangs at or below it. The
        // match on the beginning allows for anything appended to the name, and going through
        // active nodes leaves out a rod that is hidden.
        return std::ranges::any_of(Scene::ActiveNodes(), [&](const auto& node) {
            return node->Name().starts_with(model) && node->template GetComponentInChildren<MeshRenderer>();
        });
    }

    // Empty until Start, because each test picks its own save and the game is created from it.
    std::optional<Pilot> pilot;
};

// The spare rod can be sold and shows a gain in damage. Once equipped it loses its sell button,
// and the starter rod gets an equip button in exchange.
TEST_F(Bag, EquippingARodChangesTheDamageAndIsSaved) {
    Open();
    const int before = std::stoi(Sight::TextOf("stats/Damage/value"));
    TapRow("Rod_0003_01");
    EXPECT_TRUE(Sight::Find("detail/**/sell"));
    EXPECT_TRUE(Sight::TextOf("detail/**/damageDiff").starts_with("+"));

    Tap(Row("Rod_0003_01") + "/equip");
    EXPECT_GT(std::stoi(Sight::TextOf("stats/Damage/value")), before);
    EXPECT_FALSE(Sight::Find("detail/**/sell"));
    EXPECT_TRUE(Sight::PointToPress(Row("Rod_0001_01") + "/equip"));

    pilot->Back();
    pilot->Wait(1.5f);
    EXPECT_FALSE(UISceneManager::IsBagOrStore());
    EXPECT_FALSE(ViewMask::IsLock());
    // Loads the player's data again, so the check below sees what was saved and not just what was
    // in memory.
    UserInfo::Instance().LoadX();
    EXPECT_EQ(Data().m_EquipOnEquip.m_nRodUID, kRodUid);
}

// Four buttons stand under an open rod; each caption keeps clear of its button's round ends, in English too.
TEST_F(Bag, TheCaptionsUnderAnOpenRodKeepOffTheirButtonsEnds) {
    // The first caption sets the size that the other three must match. Each one's printed width
    // must fit in its button less 16 on either side: a button 132 wide leaves room for 100.
    Open();
    TapRow("Rod_0003_01");
    constexpr float kEnds = 16;  // on either side
    std::optional<float> size;   // all four at one size, none shrunk below its neighbours
    for (const char* name : {"upgrade", "sell", "repair", "refit"}) {
        SCOPED_TRACE(name);
        const Ref<Node> button = Sight::Find(std::string("detail/**/") + name);
        ASSERT_TRUE(button);
        const Ref<Label> caption = button->Find<Label>("text");
        ASSERT_TRUE(caption);
        EXPECT_LE(caption->PrintedSize().x, button->GetComponent<Widget>()->Width() - 2 * kEnds)
            << caption->Text();
        if (!size) size = caption->PrintedFontSize();
        EXPECT_FLOAT_EQ(caption->PrintedFontSize(), *size) << caption->Text();
    }
}

TEST_F(Bag, ARodEquippedAtTheWaterIsInThePlayersHandsForTheNextFight) {
    Start();
    Angler angler(*pilot);
    angler.GoFishing(1);
    EXPECT_TRUE(HoldsRod("Rod_0001_01"));

    // Opens the bag from the water on the spare rod, through the fishing screen's own coroutine
    // and not through the menu.
    PreStart::GoCoroutine(SingleView<UI_InGame>::Instance()->_GoShopWithMyBag(kRodUid, BagViewItemType::Rod));
    pilot->Wait(3);
    Tap(Row("Rod_0003_01") + "/equip");
    pilot->Back();
    pilot->Wait(3);
    // The old model has to go as well as the new one come, since the rod is swapped while the
    // water scene stays loaded.
    EXPECT_TRUE(HoldsRod("Rod_0003_01"));
    EXPECT_FALSE(HoldsRod("Rod_0001_01"));

    angler.Cast();
    EXPECT_EQ(EquipInfo::GetCurEquip().m_nRodBaseDMG, 720);
    // A cast costs one point of wear, so 70 becomes 69. It is taken from the new rod, which shows
    // that the cast used it.
    EXPECT_EQ(UserInfo::Instance().GetProp(kRodUid)->m_nCount, 69);
}

TEST_F(Bag, ARodBoughtAtTheWaterIsInThePlayersHandsForTheNextFight) {
    Start();
    Angler angler(*pilot);
    angler.GoFishing(1);
    Tap("list");
    Tap("list/**/bag");
    pilot->AwaitThat("the bag", [] { return UISceneManager::IsBagOrStore() && !ViewMask::IsLock(); });
    const int damage = std::stoi(Sight::TextOf("stats/Damage/value"));
    Tap("toShop");
    Tap("tabs/rods");
    TapRow("Rod_0004_01");
    Tap("detail/buyGold");
    Tap("ViewTiny_ShopBuyRodOption/**/yes");
    // The game chooses the number of a bought rod, so it is read from the equipment after the
    // purchase was confirmed with yes.
    const int64_t uid = Data().m_EquipOnEquip.m_nRodUID;
    EXPECT_EQ(UserInfo::Instance().GetProp(uid)->m_strPropID, "Rod_0004_01");
    EXPECT_TRUE(Sight::Find("sideBar/Rod_0004_01"));
    EXPECT_GT(std::stoi(Sight::TextOf("stats/Damage/value")), damage);

    pilot->Back();
    pilot->Wait(3);
    EXPECT_TRUE(HoldsRod("Rod_0004_01"));
    EXPECT_FALSE(HoldsRod("Rod_0001_01"));
    angler.Cast();
    // The expected damage comes from the tables at upgrade 0, as the rod is new. Its wear starts
    // at 140, and the one cast leaves 139.
    EXPECT_EQ(EquipInfo::GetCurEquip().m_nRodBaseDMG,
              PropCommon::AttrInt_RodReel(PropType::PT_Rod, "Rod_0004_01", 0));
    EXPECT_EQ(UserInfo::Instance().GetProp(uid)->m_nCount, 139);
}

TEST_F(Bag, TheEquipmentWindowShowsWearOnlyForGearThatWears) {
    Start();
    const Ref<View_InGameEquipInfo> view = SingleView<View_InGameEquipInfo>::Instance();
    // The window is shown without its usual opener, so its three callbacks are given actions that
    // do nothing.
    view->m_delegateEquipChange = view->m_delegateUpdateUI = view->m_delegateUpgradeGuide = [] {};
    view->Show(BagViewItemType::Rod);
    pilot->Wait(1);
    // The starter rod does not wear and gets the text for unlimited use. After the change of rod
    // the same line has to give numbers, 70 of 140.
    EXPECT_EQ(Sight::TextOf("line2"), LocalizationFish::Get("_Shop_Duration_RodUnlimit"));
    UserInfo::Instance().EquipItem(kRodUid);
    view->switchEquip(BagViewItemType::Rod);
    EXPECT_EQ(Sight::TextOf("line2"), LocalizationFish::Get("_Shop_Duration_Rod", 70, 140));
}

TEST_F(Bag, ALinesLengthHasOneUnitInEachLanguage) {
    Open();
    Tap("tabs/lines");
    TapRow("Line_0001_01");
    // The length appears on the item and again among the totals. Both texts are tested, so that
    // one cannot change its unit without the other.
    const std::string onItem = Sight::TextOf("detail/**/effect1");
    const std::string inStats = Sight::TextOf("stats/LineLength/value");
    ASSERT_TRUE(onItem.ends_with("ft")) << onItem;
    EXPECT_TRUE(inStats.ends_with("ft")) << inStats;
}

TEST_F(Bag, ARodWithoutAttributesRollsThemOnceAndShowsThem) {
    Open();
    TapRow("Rod_0003_01");
    // The spare rod was added without attributes, and opening its row is what rolls them. The two
    // taps further down close and reopen the row, which must leave the stored string as it is.
    const std::string rolled = UserInfo::Instance().GetProp(kRodUid)->m_strAttr;
    EXPECT_EQ(PropCommon::AnalysisExtraAttr(rolled).size(), 2u);
    EXPECT_NE(Sight::TextOf("detail/option1"), "");

    TapRow("Rod_0003_01");
    TapRow("Rod_0003_01");
    EXPECT_EQ(UserInfo::Instance().GetProp(kRodUid)->m_strAttr, rolled);
}

TEST_F(Bag, InAFullBagTheDetailsOpenInViewUnderTheirRow) {
    // The 46 spare items join the gear already there and make 51 rows, far more than fit on the
    // screen.
    Open({.level = 50, .placesEntered = 10, .spareItems = 46});
    Tap("tabs/all");
    const BagList::Cells rows = List()->Shown();
    ASSERT_EQ(rows.size(), 51u);

    // A drag that starts on a button only scrolls.
    const int64_t rod = Data().m_EquipOnEquip.m_nRodUID;
    // The finger goes down on an equip button and moves 400 up in ten steps. The list has to
    // scroll, and the release must not count as a press, so the equipped rod stays the same.
    pilot->Press(Row("Rod_0002_01") + "/equip");
    for (int i = 0; i < 10; ++i) pilot->Drag({0, -40});
    pilot->Release();
    pilot->Wait(3);
    EXPECT_GT(List()->m_view->GetNode().LocalPosition().y, 400);
    EXPECT_EQ(Data().m_EquipOnEquip.m_nRodUID, rod);

    List()->m_view->ScrollTo(1);
    // The rows near the end are where an opened panel would fall below the visible part. Row 48 is
    // opened while 49 is open, so the panel also has to move. An open row takes 522 up to the next
    // one: its usual 122 and 400 for the panel.
    for (const int row : {49, 48}) {
        pilot->Step();
        TapRow(rows[row]);
        const Ref<Node> detail = Sight::Find("detail");
        ASSERT_TRUE(detail && detail->IsWithin(rows[row]->GetNode())) << row;
        EXPECT_NEAR(ScreenRect(*detail->Find("plate"))->Size().y, 398, 1) << row;  // none of it is clipped
        EXPECT_FLOAT_EQ(rows[row]->GetNode().LocalPosition().y - rows[row + 1]->GetNode().LocalPosition().y,
                        522);
    }
    TapRow(rows[48]);
    EXPECT_FALSE(Sight::Find("detail"));
    // With the panel closed the gap is gone again: 50 steps of 122 make 6100 between the first and
    // last rows.
    EXPECT_NEAR(rows[0]->GetNode().LocalPosition().y - rows[50]->GetNode().LocalPosition().y, 50 * 122, 0.01);
}

// A drink that the player does not own leads to its kind in the shop, while the reel in use leads
// to its row in the bag, with the details open.
TEST_F(Bag, TheSideBarLeadsToTheItemOrToTheShop) {
    Open();
    Tap("sideBar/drink1");
    EXPECT_EQ(ViewTiny_Bag::VIEWTYPE, BagViewType::Shop);
    EXPECT_EQ(ViewTiny_Bag::ITEMTYPE, BagViewItemType::Etc);

    Tap("sideBar/Sr_0001_01");
    EXPECT_EQ(ViewTiny_Bag::VIEWTYPE, BagViewType::Bag);
    EXPECT_TRUE(Sight::Find(Row("Sr_0001_01") + "/**/detail"));
}

TEST_F(Bag, ADoubleTapBuysOnePackAndItJoinsItsStackInAFullBag) {
    Open();
    Tap("toShop");
    Tap("tabs/items");
    TapRow("Drink_0001_01");
    // A pack costs 5 jewels and holds 10 drinks, so the rounds end at 195 and 190 jewels with 10
    // and 20 drinks. Two purchases per double tap would end the first round at 190.
    for (const int packs : {1, 2}) {
        DoubleTap("detail/buyCash");
        EXPECT_EQ(Data().Jewel(), 200 - 5 * packs);
        EXPECT_EQ(UserInfo::Instance().FindItem("Drink_0001_01")->m_nCount, 10 * packs);
        pilot->Back();
        pilot->Wait(1);
        // Sets the slots to what is in the bag, which makes it exactly full. The second pack must
        // still be sold, because it joins a stack; the rod afterwards needs a slot and is refused
        // with the gold untouched.
        Data().m_nBagSlot = static_cast<int>(Data().m_listProp.size());
    }

    Tap("tabs/rods");
    TapRow("Rod_0002_01");
    Tap("detail/buyGold");
    EXPECT_TRUE(Sight::Find("ViewTiny_CommonWarning"));
    EXPECT_EQ(Data().Gold(), 20'000);
}

TEST_F(Bag, ACellThatWasLockedForALureTakesTapsForARod) {
    Open();
    // A required level of 99 is far above the player's 12, so the lure's row is locked. This is
    // set before the shop lists the lures, as the rows take their state from the table.
    PropCommon::m_listPropLure[1]->m_nOpenChestLv = 99;
    Tap("toShop");
    Tap("tabs/lures");
    TapRow(List()->Shown()[0]);
    EXPECT_FALSE(Sight::Find("detail"));

    Tap("tabs/rods");
    // The first place in the list is now a rod's. A lock left over from the lure would swallow
    // this tap.
    TapRow(List()->Shown()[0]);
    EXPECT_TRUE(Sight::Find("detail"));
}

TEST_F(Bag, SlotsAreSoldUntilTheBagIsAtItsLargest) {
    Open();
    // Five slots below the largest size of 50. The double tap buys one step for 160 of the 200
    // jewels, and the next opening has no confirm button left to press.
    Data().m_nBagSlot = 45;
    Tap("buySlot/text");
    DoubleTap("ViewTiny_BuyBag/**/confirm");
    EXPECT_EQ(Data().m_nBagSlot, 50);
    EXPECT_EQ(Data().Jewel(), 40);

    pilot->Back();
    pilot->Wait(1);
    Tap("buySlot/text");
    EXPECT_TRUE(Sight::Find("ViewTiny_BuyBag/**/largest"));
    EXPECT_FALSE(Sight::Find("ViewTiny_BuyBag/**/confirm"));
}

TEST_F(Bag, ACloseCallbackStaysUntilItsOwnerIsGone) {
    Start();
    int closings = 0;
    const Ref<Node> owner = Node::Create("owner");
    // The callback is bound to the owner node. It runs on the first two closings, and the node is
    // destroyed before the third, which leaves the count at 2.
    ViewTiny_Bag::Instance()->ActOut = Bind(owner, [&] { ++closings; });
    for (int opening = 0; opening < 3; ++opening) {
        if (opening == 2) owner->DestroyNow();
        ViewTiny_Bag::Instance()->Show();
        pilot->Wait(1);
        pilot->Back();
        pilot->Wait(1.5f);
    }
    EXPECT_EQ(closings, 2);
}

TEST_F(Bag, TheWayToTheChestsOpensThemOnce) {
    Open();
    int openings = 0;
    // Stands in for the home menu's way to the chests, so the call can be counted without opening
    // them. Afterwards the bag must be closed, and the fishing screen must not have been brought
    // to life on the way.
    UI_HouseMenu::Instance->m_delChest = [&] { ++openings; };
    Tap("toShop");
    TapRow("Rod_0022_01");
    Tap("detail/goChest");
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(UISceneManager::IsBagOrStore());
    EXPECT_FALSE(UI_ViewPool::IsLifeOn("UI_InGame"));
}

TEST_F(Bag, TheItemPopupHidesTheAttributesOfAGiftAndAnswersOnce) {
    Start();
    for (const ItemShow kind : {ItemShow::Bag, ItemShow::UpgGift}) {
        int answers = 0;
        // A new popup for each kind, since closing one destroys it; the reference tests as empty
        // below. One press of back has to bring one answer.
        const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::New();
        popup->Init("Rod_0012_01", 30, 0, "D_O1/R_O1/", kind);
        popup->ActJudge = [&] { ++answers; };
        popup->In();
        pilot->Wait(1);
        EXPECT_EQ(Sight::TextOf("itemName").starts_with("+10"), kind == ItemShow::UpgGift);
        EXPECT_EQ(Sight::TextOf("lines/line3").starts_with("·"), kind == ItemShow::UpgGift);
        EXPECT_TRUE(Sight::TextOf("lines/line0").ends_with("30/220"));
        pilot->Back();
        pilot->Wait(1);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(popup);
    }
}

TEST_F(Bag, TheRepairPackRestoresTheTrialRod) {
    Start();
    const GeneralProp& rod = Data().m_listProp.emplace_back("Rod_0016_01", 3, 502);
    const Ref<ViewTiny_SpecialRepairs> pack = SingleView<ViewTiny_SpecialRepairs>::Instance();
    pack->Show(GiftStatisPlace::CastingFailShow);
    pack->Initialization(nullptr, nullptr);
    Tap("mainItems/cell");
    EXPECT_TRUE(Sight::Find("ViewTiny_ItemShow"));
    pilot->Back();

    // Ends the offer directly, with no purchase played. The rod gains 200 wear, from 3 to 203, and
    // is raised to upgrade 10.
    ViewTiny_SpecialRepairs::End();
    pilot->Step();
    EXPECT_EQ(rod.m_nCount, 203);
    EXPECT_EQ(rod.m_nUpgrade, 10);
    EXPECT_FALSE(pack);
}

TEST_F(Bag, InTheBagTheDeliveredPackShowsTheRodAndSaysSo) {
    Open();
    Data().m_listProp.emplace_back("Rod_0016_01", 3, 502);
    Tap("tabs/rods");
    const Ref<ViewTiny_SpecialRepairs> pack = SingleView<ViewTiny_SpecialRepairs>::Instance();
    pack->Show(GiftStatisPlace::RepairPress);
    // Here the window is given the data of the rod's row, found by its number. The row has to be
    // in the open tab, which is why the rods tab is tapped after the rod was added.
    pack->Initialization(List()->Find(502)->m_data, nullptr);

    ViewTiny_SpecialRepairs::End();
    pilot->Wait(1.5f);
    const Ref<Node> banner = Sight::Find("ShopBuyResult/**/title");
    ASSERT_TRUE(banner);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    EXPECT_TRUE(screen.Contains(ScreenRect(*banner)->Center()));
    EXPECT_TRUE(Sight::TextOf(Row("Rod_0016_01") + "/title").starts_with("+10"));
    // The window is still busy with the banner at first, so its end is checked only after the
    // banner has had time to go.
    pilot->Wait(3);
    EXPECT_FALSE(pack);
}

TEST_F(Bag, ARodIsBoughtOnceAndEquippedFromItsPresentation) {
    Open();
    Tap("toShop");
    TapRow("Rod_0004_01");
    // The price is 8100. Two purchases would cost 16200, which the player could afford, so the
    // remaining gold does tell one from two.
    DoubleTap("detail/buyGold");
    EXPECT_EQ(Data().Gold(), 20'000 - 8100);

    Tap("ViewTiny_ShopBuyRodOption/**/yes");
    EXPECT_EQ(EquipInfo::m_strLastRodID(), "Rod_0004_01");
    EXPECT_EQ(Sight::TextOf("sideBar/Rod_0004_01/duration"), "140/140");
    EXPECT_TRUE(Sight::Find(Row("Rod_0004_01") + "/**/detail"));
}

// Repairing costs 9 gold for each point of wear: 70 points are gone from 140, which makes 630. A
// full rod offers no repair, so the button can no longer be pressed.
TEST_F(Bag, ARodIsRepairedOnceAndSoldWithItsRefund) {
    Open();
    UserInfo::Instance().GetProp(kRodUid)->m_nUpgrade = 10;
    Tap("tabs/rods");
    TapRow("Rod_0003_01");
    Tap("detail/**/repair");
    DoubleTap("ViewTiny_ShopBuy/**/gold");
    EXPECT_EQ(Data().Gold(), 20'000 - 70 * 9);
    EXPECT_EQ(Sight::TextOf(Row("Rod_0003_01") + "/duration"), "140/140");
    EXPECT_FALSE(Sight::PointToPress("detail/**/repair"));

    // Worked out before the sale, while the row and its data still exist, and after the repair,
    // which has already changed the gold. The rod was set to upgrade 10 so that its price includes
    // a refund.
    const int expected = Data().Gold() + BagContents::SalePrice(*List()->Find(kRodUid)->m_data);
    Tap("detail/**/sell");
    DoubleTap("ViewTiny_ShopBuy/**/gold");
    EXPECT_EQ(Data().Gold(), expected);
    EXPECT_FALSE(List()->Find(kRodUid));
}

TEST_F(Bag, ANewLureIsOfferedForUseAndCanBeStockedUp) {
    Open();
    Tap("toShop");
    Tap("tabs/lures");
    TapRow("Bait_0002_01");
    Tap("detail/buyGold");
    // The normal button puts the new lure to use. The second pack then joins the first, giving
    // x100 for twice 460 gold.
    Tap("ViewTiny_ShopBuy/**/normal");
    EXPECT_EQ(EquipInfo::m_strLastLureID(), "Bait_0002_01");

    Tap("detail/buyMore");
    DoubleTap("ViewTiny_ShopBuy/**/gold");
    Tap("ViewTiny_ShopBuy/**/close");
    EXPECT_EQ(Sight::TextOf(Row("Bait_0002_01") + "/duration"), "x100");
    EXPECT_EQ(Data().Gold(), 20'000 - 2 * 460);
}

TEST_F(Bag, EnergyBottlesAreUsedUpTogether) {
    Open();
    // Three bottles give 45 energy together, 15 apiece, and the entry disappears from the bag. The
    // second tap of the double tap must find nothing more to use.
    Data().m_listProp.emplace_back("Manual bottle", 3, 502);
    const int energy = Data().Energy();
    Tap("tabs/items");
    Tap(Row("Manual bottle") + "/equip");
    DoubleTap("ViewTiny_ShopBuy/**/gold");
    EXPECT_EQ(Data().Energy(), energy + 45);
    EXPECT_FALSE(UserInfo::Instance().GetProp(502));
}

TEST_F(Bag, SeveralItemsAreSoldAtOnce) {
    Open();
    Data().m_listProp.emplace_back("Bait_0002_01", 50, 502);
    Tap("tabs/all");
    Tap("sellMany");
    // The starter rod is in use, so its row gets no box to choose it by and it cannot be sold by
    // accident.
    EXPECT_FALSE(Sight::Find(Row("Rod_0001_01") + "/choose"));
    TapRow("Rod_0003_01");
    TapRow("Bait_0002_01");
    Tap("buttons/sure");
    DoubleTap("ViewTiny_KeyToSell/**/sell");
    // The two sales bring 620 and 100, paid once. Four items are left, none of them for sale, so
    // the next attempt ends in a notice.
    EXPECT_EQ(Data().Gold(), 20'000 + 620 + 100);
    EXPECT_EQ(Data().m_listProp.size(), 4u);

    Tap("sellMany");
    EXPECT_TRUE(Sight::Find("ViewTiny_CommonNull"));
}

// A running quest to buy a reel: the way to it is marked in the bag, in the shop, on its row and on the
// buttons that buy it.
TEST_F(Bag, AQuestToBuyAReelIsMarkedAllTheWay) {
    // The quest is written into the save as already running with no progress, so the marks are
    // there when the bag first opens. Each mark leaves a tab or button once the player has
    // followed it, and the next step carries it on.
    Open({.level = 12,
          .gold = 20'000,
          .placesEntered = 2,
          .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
              auto quest = std::make_shared<FishingQuestParam>();
              quest->m_strQuestID = "Q02003";
              quest->m_strParam = "0";
              data.m_listQuestParam.push_back(quest);
          }});
    const auto marked = [](std::string_view path) {
        return static_cast<bool>(Sight::Find(std::string(path) + "/QuestMark"));
    };
    EXPECT_TRUE(marked("toShop"));
    Tap("toShop");
    EXPECT_FALSE(marked("toShop"));
    EXPECT_TRUE(marked("tabs/reels"));
    Tap("tabs/reels");
    EXPECT_FALSE(marked("tabs/reels"));
    EXPECT_TRUE(marked(Row("Sr_0003_01")));
    TapRow("Sr_0003_01");
    // The open row leaves its mark to the button that buys it: one mark, whose bubble (at its picture's top
    // left) stands on the button, not in the bonus box above it.
    EXPECT_FALSE(marked(Row("Sr_0003_01")));
    ExpectMarkOn("detail/buyGold");
    TapRow("Sr_0003_01");  // closed, the row has it back
    EXPECT_TRUE(marked(Row("Sr_0003_01")));
}

// A running quest to upgrade a rod: the open row leaves its mark to the upgrade button.
TEST_F(Bag, AQuestToUpgradeARodIsMarkedOnTheUpgradeButton) {
    // The rod is added beside the quest so that there is something to upgrade. The mark has to be
    // on the closed row first; otherwise its absence from the open row would prove nothing.
    Open({.level = 3, .gold = 20'000, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
              data.m_listProp.emplace_back("Rod_0002_01", 80, kRodUid);
              auto quest = std::make_shared<FishingQuestParam>();
              quest->m_strQuestID = "Q01006";
              quest->m_strParam = "0";
              data.m_listQuestParam.push_back(quest);
          }});
    Tap("tabs/rods");
    EXPECT_TRUE(Sight::Find(Row("Rod_0002_01") + "/QuestMark"));
    TapRow("Rod_0002_01");
    EXPECT_FALSE(Sight::Find(Row("Rod_0002_01") + "/QuestMark"));
    ExpectMarkOn("detail/**/upgrade");
}

// A running quest to equip a rod: the equip button on its row is marked, and keeps its mark while the row is
// open, as the panel under the row has no button that equips. No shipped quest asks for that (nothing in the
// game advances one), so a running quest is asked to.
TEST_F(Bag, AQuestToEquipARodKeepsItsMarkOnTheOpenRowsEquipButton) {
    // Stops at home instead of opening the bag, because the quest's condition has to be changed
    // and the marks refreshed before the rows are built.
    Start({.level = 3, .gold = 20'000, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
               data.m_listProp.emplace_back("Rod_0002_01", 80, kRodUid);
               auto quest = std::make_shared<FishingQuestParam>();
               quest->m_strQuestID = "Q01006";
               quest->m_strParam = "0";
               data.m_listQuestParam.push_back(quest);
           }});
    const auto quest = RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(MapInfo::Place1_1);
    // Makes sure that the quest about to be rewritten is the one from the save and not another
    // running at that place.
    ASSERT_EQ(quest->Id(), "Q01006");
    quest->Data()->m_strPerformCondition = "equipit";
    QuestMarkCtrl::Refresh();
    Tap("bag");
    Tap("tabs/rods");
    const std::string equip = Row("Rod_0002_01") + "/equip/QuestMark";
    EXPECT_TRUE(Sight::Find(equip));
    TapRow("Rod_0002_01");
    EXPECT_TRUE(Sight::Find(equip));
    EXPECT_FALSE(Sight::Find("detail/**/QuestMark"));
    TapRow("Rod_0002_01");
    EXPECT_TRUE(Sight::Find(equip));
}

// ---- Refused casts: what the reel refuses, the bag or the shop puts right.

class RefusedCast : public Bag {
protected:
    // Taps the reel, and gets past the reminder that tells why it did not cast.
    void ExpectRefusal(std::string_view key) {
        // The reel is tapped directly, as Angler's Cast is for casts that go through. The reason
        // is looked for as translated text anywhere in the screen's tree, so the kind of window
        // does not matter. A state of Waiting would mean that the line went out after all.
        pilot->Tap("m_sprReelIcon");
        pilot->Wait(1);
        ASSERT_NE(Sight::Tree().find(LocalizationFish::Get(key)), std::string::npos) << Sight::Tree();
        EXPECT_NE(InGameStateCtrl::GETCurrent(), STATE_INGAME::Waiting);
    }
};

// The rod starts with one point of wear, and the catch uses it up. The save names it both by
// number and as the last rod used, so the player holds it from the start.
TEST_F(RefusedCast, AWornOutRodIsRepairedAndCastsAgain) {
    Start({.level = 12, .gold = 20'000, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
               data.m_listProp.emplace_back("Rod_0003_01", 1, kRodUid);
               data.m_EquipOnEquip.m_nRodUID = kRodUid;
               data.m_EquipOnEquip.m_strLastRodID = "Rod_0003_01";
           }});
    Angler angler(*pilot);
    angler.GoFishing(1);
    angler.Catch(1);
    ASSERT_EQ(UserInfo::Instance().GetProp(kRodUid)->m_nCount, 0);

    // Read after the catch, so that anything earned by it does not disturb the sum. The repair
    // restores all 140 points at 9 gold, 1260 in total, and is paid once despite the double tap.
    const int gold = Data().Gold();
    ExpectRefusal("_Equip_NotEnough");
    pilot->Await("ViewTiny_ShopBuy/**/gold");
    pilot->Wait(1);
    DoubleTap("ViewTiny_ShopBuy/**/gold");
    EXPECT_EQ(Data().Gold(), gold - 140 * 9);
    EXPECT_EQ(UserInfo::Instance().GetProp(kRodUid)->m_nCount, 140);

    angler.Cast();
    EXPECT_EQ(UserInfo::Instance().GetProp(kRodUid)->m_nCount, 139);
}

// With no lure left, the refusal leads to the shop's lures and not to the bag. Using the bought
// pack then leads on to the bag, and back returns to the water.
TEST_F(RefusedCast, TheLastLureLeadsToTheShopAndABoughtPackCasts) {
    Start({.level = 12, .gold = 20'000, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
               data.m_listProp.emplace_back("Bait_0002_01", 1, kLureUid);
               data.m_EquipOnEquip.m_nBaitUID = kLureUid;
               data.m_EquipOnEquip.m_strLastBaitID = "Bait_0002_01";
           }});
    Angler angler(*pilot);
    angler.GoFishing(1);
    // One trip spends the last lure, whether the fish is landed or not.
    angler.Cast();
    angler.Fight();
    angler.Finish();
    ASSERT_FALSE(UserInfo::Instance().GetProp(kLureUid));

    ExpectRefusal("_Lure_NotEnough");
    pilot->AwaitThat("the shop", [] { return UISceneManager::IsBagOrStore() && !ViewMask::IsLock(); });
    EXPECT_EQ(ViewTiny_Bag::VIEWTYPE, BagViewType::Shop);
    EXPECT_EQ(ViewTiny_Bag::ITEMTYPE, BagViewItemType::Lure);
    TapRow("Bait_0002_01");
    DoubleTap("detail/buyGold");
    Tap("ViewTiny_ShopBuy/**/normal");
    EXPECT_EQ(ViewTiny_Bag::VIEWTYPE, BagViewType::Bag);
    EXPECT_TRUE(Sight::Find(Row("Bait_0002_01") + "/**/detail"));
    pilot->Back();
    pilot->Wait(3);

    angler.Cast();
    // Looked up by its id, because the bought pack has a number that the test does not know. The
    // pack holds 50, and the cast spends one.
    EXPECT_EQ(UserInfo::Instance().FindItem("Bait_0002_01")->m_nCount, 49);
}

TEST_F(RefusedCast, TheLastLureLeadsToTheBagWhenAnotherIsThere) {
    Start({.level = 12, .gold = 20'000, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
               data.m_listProp.emplace_back("Bait_0002_01", 1, kLureUid);
               // A different lure waits in the bag. It makes the difference to the journey through
               // the shop: the refusal now leads to the bag, where that lure can be equipped
               // without buying.
               data.m_listProp.emplace_back("Bait_0003_01", 50, kLureUid + 1);
               data.m_EquipOnEquip.m_nBaitUID = kLureUid;
               data.m_EquipOnEquip.m_strLastBaitID = "Bait_0002_01";
           }});
    Angler angler(*pilot);
    angler.GoFishing(1);
    // One trip spends the last lure, whether the fish is landed or not.
    angler.Cast();
    angler.Fight();
    angler.Finish();

    ExpectRefusal("_Lure_NotEnough");
    pilot->AwaitThat("the bag", [] { return UISceneManager::IsBagOrStore() && !ViewMask::IsLock(); });
    EXPECT_EQ(ViewTiny_Bag::VIEWTYPE, BagViewType::Bag);
    EXPECT_EQ(ViewTiny_Bag::ITEMTYPE, BagViewItemType::Lure);
    Tap(Row("Bait_0003_01") + "/equip");
    pilot->Back();
    pilot->Wait(3);

    angler.Cast();
    EXPECT_EQ(UserInfo::Instance().GetProp(kLureUid + 1)->m_nCount, 49);
}

// Each time the bag fills up, the warning leads to the bag, where room is made once by selling and
// once by buying slots.
TEST_F(RefusedCast, AFullBagIsClearedOrGrownAndCastsAgain) {
    Start(
        {.level = 12, .gold = 20'000, .jewels = 200, .adjust = [](SaveData_UserInfo& data, FishingPlayData&) {
             data.m_listProp.emplace_back("Rod_0003_01", 70, kRodUid);
             data.m_listProp.emplace_back("Sr_0003_01", 70, kRodUid + 1);
         }});
    // Puts entries straight into the player's list until it is as long as the number of slots.
    // They do not join into a stack this way, so each takes a slot.
    const auto fillTheBag = [] {
        for (int64_t uid = 600; std::ssize(Data().m_listProp) < Data().m_nBagSlot; ++uid)
            Data().m_listProp.emplace_back("Line_0002_01", 100, uid);
    };
    // Follows the warning's second button into the bag and shows all kinds of items, since what is
    // to be sold lies under different tabs.
    const auto refusedAndInTheBag = [&] {
        pilot->Tap("m_sprReelIcon");
        pilot->Await("ViewTiny_CommonWarning/**/btnB");
        pilot->Wait(1);
        Tap("ViewTiny_CommonWarning/**/btnB");
        pilot->AwaitThat("the bag", [] { return UISceneManager::IsBagOrStore() && !ViewMask::IsLock(); });
        Tap("tabs/all");
    };
    Angler angler(*pilot);
    // Begins in the bag, so the first step is back to the water. A whole catch follows, which
    // shows that the bag has room again.
    const auto castAndLand = [&] {
        pilot->Back();
        pilot->Wait(3);
        angler.Catch(1);
    };
    angler.GoFishing(1);

    fillTheBag();
    refusedAndInTheBag();
    Tap("sellMany");
    TapRow("Rod_0003_01");
    TapRow("Sr_0003_01");
    Tap("buttons/sure");
    DoubleTap("ViewTiny_KeyToSell/**/sell");
    EXPECT_FALSE(UserInfo::Instance().GetProp(kRodUid));
    EXPECT_FALSE(UserInfo::Instance().GetProp(kRodUid + 1));
    castAndLand();

    fillTheBag();
    // Taken just before the purchase, so the difference is the price of the slots alone.
    const int jewels = Data().Jewel();
    refusedAndInTheBag();
    // The button for more slots comes after the rows, and the filled list is long enough to push
    // it out of view.
    List()->m_view->ScrollTo(1);
    Tap("buySlot/text");
    DoubleTap("ViewTiny_BuyBag/**/confirm");
    // One step leads to 20 slots for 10 jewels. A second purchase by the double tap would show in
    // both numbers.
    EXPECT_EQ(Data().m_nBagSlot, 20);
    EXPECT_EQ(Data().Jewel(), jewels - 10);
    castAndLand();
}

}  // namespace
}  // namespace nv
