// The aquarium: keeping, watching, selling and moving fish, and buying room for them.

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/AquaFishInfoCamera.h"
#include "game/aquarium/scene/AquaFishObject.h"
#include "game/aquarium/scene/CreateAquaScene.h"
#include "game/aquarium/scene/TigerAquaFishObject.h"
#include "game/aquarium/widgets/TankOffer.h"
#include "game/aquarium/widgets/UI_BlackPanel.h"
#include "game/aquarium/widgets/UI_InAquarium.h"
#include "game/aquarium/widgets/ViewInner_Show.h"
#include "game/aquarium/widgets/View_AquaSwitch.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/tutorial/Tut_Switch.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// Plays the aquarium through scripted taps and checks what the scene and the player's data then
// hold. Tests on the fixture begin at home with one prepared save of 10000 gold, so the gold they
// expect is an absolute sum. A typical run stocks fish, skips time, enters the aquarium and
// compares the swimming objects with the tank's records and the shown texts. The tests share state
// through singletons such as ViewedTank and UserInfo, which are read only after the script has
// waited. The quest and restart journeys start games of their own, as they need another save or a
// data folder that outlasts a run.
class Aquarium : public testing::Test {
protected:
    // Works from the home screen only, where the aquarium button is. The sellAll button marks the
    // window as built; the extra second lets it settle before a test taps or counts.
    void Enter() { pilot.Run("tap bottomRight/aquarium\nawait ViewInner_InAqua/**/sellAll\nwait 1"); }
    // Counts the objects in the scene, not the records of the tank, so a record that got no object
    // shows up as a difference. The fish at home and in the show tank are counted as
    // TigerAquaFishObject instead.
    static int Swimmers() { return static_cast<int>(Scene::FindComponents<AquaFishObject>().size()); }

    Pilot pilot{{.save = PreparedSave{.level = 3, .gold = 10000}}};
    void SetUp() override { pilot.Run("await bottomRight/aquarium\nwait 2"); }
};

// Three fish of different growth are sold in three ways: singly, by the button for the grown ones,
// and all together. After the first hour the second fish is worth 150, which is 0.75 of the 200
// that the one in slot 0 brings.
TEST_F(Aquarium, AFishGrowsIsShownCloseUpAndSellsForWhatIsShown) {
    pilot.Run("stock 3\nskip 3600");
    Enter();
    pilot.Run("tap slot1/fish\nwait 1");
    EXPECT_EQ(&AquaFishInfoCamera::Instance->ShownFish()->Record(), ViewedTank::Fish()[1].get());
    EXPECT_EQ(Sight::TextOf("ViewInner_InformaBar/**/worth"), "150");
    // Held by reference, because the sale of slot 0 moves this fish to another slot and a look-up
    // by slot would then find a different one.
    const Ref<AquaFishObject> second = AquaFishInfoCamera::Instance->ShownFish();

    // The first sale is backed out of. If that already sold the fish, the sale that follows could
    // not end at 10200 with two fish left.
    pilot.Run("tap slot0/fish\nwait 1\ntap ViewInner_InformaBar/**/sell\nwait 1\nback\nwait 1");
    pilot.Run(
        "tap ViewInner_InformaBar/**/sell\ntap ViewTiny_SaleFish/**/sell\nwait 1\nexpect gold == 10200");
    EXPECT_EQ(Swimmers(), 2);
    EXPECT_FLOAT_EQ(second->GrownShare(), 0.75f);  // its own growth, though its slot has changed

    // Another hour brings one of the two remaining fish to full growth. The button for grown fish
    // sells that one for 200 and has to leave the other in the tank.
    pilot.Run("skip 3600\ntap sellGrown\ntap ViewTiny_SaleAll/**/sell\nwait 1\nexpect gold == 10400");
    EXPECT_EQ(Swimmers(), 1);
    pilot.Run("tap sellAll\ntap ViewTiny_SaleAll/**/sell\nwait 1");
    EXPECT_EQ(Swimmers(), 0);
    EXPECT_EQ(ViewedTank::Count(), 0);
}

// Let go between two cards, the row moves to the nearer; from exactly halfway, to the one nearer the start.
TEST_F(Aquarium, TheRowOfTanksComesToRestOnACard) {
    Enter();
    const Ref<ScrollView> row = Sight::Find("ViewInner_Aquarium/**/row/view")->GetComponent<ScrollView>();
    // The cards rest 190 apart, at 0, -190 and -380. Halfway points are -95 and -285, which fall
    // back to 0 and -190; -96 is one unit past halfway and goes on to -190, and -300 is 15 past
    // and goes on to -380.
    for (const auto [from, to] :
         {std::pair{-95.f, 0.f}, {-96.f, -190.f}, {-285.f, -190.f}, {-300.f, -380.f}}) {
        SCOPED_TRACE(from);
        Vec3 place = row->GetNode().LocalPosition();
        place.x = from;
        row->SlideTo(place);
        // No finger drags the row here, so the stop is reported by hand after the row has been put
        // in place; the half second is for the slide to the card.
        row->onStopped();
        pilot.Wait(0.5);
        EXPECT_NEAR(row->GetNode().LocalPosition().x, to, 0.01f);
    }
}

// Selling all reports each fish put out of the tank first, and then the sale of all.
TEST(AquariumQuests, SellingAllReportsEachFishBeforeTheSaleOfAll) {
    // The prepared save has to bring a running quest at both places, since the test turns those
    // two into aquarium quests instead of adding new ones. One fish is enough, as either quest
    // asks for a count of 1.
    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    pilot.Run(
        "await bottomRight/aquarium\nwait 2\nstock 1\ntap bottomRight/aquarium\nawait "
        "ViewInner_InAqua/**/sellAll\nwait 1");
    RenwuSystemManager& quests = RenwuSystemManager::Instance();
    // Turns the quest running at a place into one that waits for the given aquarium event. Its
    // progress is cleared too, so that what was done under the old condition does not count toward
    // the new one. The quest is returned so that its id can be compared later.
    const auto rewrite = [&](const char* place, const char* condition) {
        const auto quest = quests.TryGetQuestRunning_AtMapId(place);
        quest->Data()->m_strCategory = "aquarium";
        quest->Data()->m_strPerformCondition = condition;
        quest->Data()->m_strPerformTarget = "all";
        quest->Data()->m_strPerformParam = "1";
        quest->m_param->m_strParam.clear();
        return quest;
    };
    const auto putOut = rewrite(MapInfo::Place1_1, "putin");
    const auto soldAll = rewrite(MapInfo::Place1_2, "aquariumsaleall");
    pilot.Run("tap sellAll\ntap ViewTiny_SaleAll/**/sell\nwait 1");
    // The finished quests are compared as an ordered list. A sale of all reported before the fish
    // would swap the two ids, and a further finished quest would lengthen the list.
    std::vector<std::string> done;
    for (const auto& quest : quests.GetQuestList_MainComplete()) done.push_back(quest->Id());
    EXPECT_EQ(done, (std::vector{putOut->Id(), soldAll->Id()}));
}

// The tank costs 6000, which leaves 4000 of the 10000. A card's name starts with 01 while its tank
// is on offer and with 00 once it is owned, so the same card goes by a new path after the
// purchase.
TEST_F(Aquarium, ASecondTankIsBoughtMadeMainAndMovedTo) {
    pilot.Run("stock 2");
    Enter();
    pilot.Run(
        "tap 01_Aq_0002_01/face\ntap ViewTiny_BuyAqua/**/yes\nwait 3\nexpect gold == 4000\nexpect popups == "
        "0");
    EXPECT_EQ(ViewedTank::Id(), "Aq_0002_01");
    EXPECT_EQ(Swimmers(), 0);

    pilot.Run("tap 00_Aq_0002_01/face\nwait 1\ntap 00_Aq_0002_01/setMain\nwait 1");
    EXPECT_EQ(MsgManager::GetPutAquaID(), "Aq_0002_01");

    pilot.Run("tap 00_Aq_0001_01/face\nwait 1.5");
    // A second request to enter arrives while the first is still being carried out. It must end
    // without a popup; the next script then taps the first tank's card itself, so that what
    // follows starts from a known tank.
    ViewInner_Aquarium::Instance->Enter("Aq_0002_01");  // while the door is still opening
    pilot.Run("wait 3\nexpect popups == 0");

    pilot.Run("tap 00_Aq_0001_01/face\nwait 3\ntap slot0/fish\ntap ViewInner_InformaBar/**/move");
    // One of the two fish moves over, which makes 1/8 in the new tank. The first tank is then
    // expanded from 10 places to 12 and, with one fish left, reads 1/12.
    pilot.Run("tap 00_Aq_0002_01/move\nwait 1\ntap drawer/grow\ntap ViewTiny_BuyAqua/**/yes\nwait 1");
    EXPECT_EQ(TankId::Occupancy("Aq_0002_01"), "1/8");
    EXPECT_EQ(Sight::TextOf("drawer/count"), "1/12");
    EXPECT_EQ(Swimmers(), 1);
}

// The record with an id that no fish has is changed before entering, so that it is met while the
// tank is being filled. Ten records then give nine swimmers, and the tank still opens.
TEST_F(Aquarium, FishKeepComingBackIntoViewAndAnUnknownOneIsLeftOut) {
    pilot.Run("stock 10 5");
    UserInfo::AquaData().GetLatestFishInfoList()->front()->m_strFishID = "gone";
    Enter();
    ASSERT_EQ(Swimmers(), 9);
    for (const Ref<AquaFishObject>& fish : Scene::FindComponents<AquaFishObject>()) {
        for (int minute = 0; minute < 3; ++minute) {
            int framesInView = 0;
            for (int frame = 0; frame < 3600; ++frame) {
                // The fish is moved by direct calls, so three long stretches of swimming pass
                // without the game running in between. In each stretch of 3600 steps the fish has
                // to be in view at least once; one that left for good would fail in the second or
                // third.
                fish->Swim(Time::kStep);
                framesInView += !fish->CheckOutOfCamera();
            }
            EXPECT_GT(framesInView, 0);
        }
    }
}

// The seven seconds after the drawer is shut let the screen clear, so that the tap reaches the
// water and not a card or button lying over the fish.
TEST_F(Aquarium, ATappedFishDartsAwayAndSwimsOnAndOneMissedDoesNot) {
    pilot.Run("stock 2");
    Enter();
    pilot.Run("tap drawer/shut\nwait 7");
    const std::vector<Ref<AquaFishObject>> fish = Scene::FindComponents<AquaFishObject>();
    ASSERT_EQ(fish.size(), 2);
    const auto dashing = [](const Ref<AquaFishObject>& one) {
        return one->GetNode().Child(0)->GetComponent<Animation>()->IsPlaying("dd01");
    };
    const Ref<BoxCollider> collider = fish[0]->GetNode().Child(0)->GetComponent<BoxCollider>();
    // The collider's centre is given in its own space. It goes to world space and then to the
    // screen, so the tap meets the fish's body wherever it has swum by now.
    const Vec3 body = collider->GetNode().ToWorld(collider->center);
    const Vec3 point = Camera::Main()->WorldToScreenPoint(body);
    const Vec3 miss = Camera::Main()->WorldToScreenPoint(body + Vec3(0, 5, 0));
    EXPECT_FALSE(fish[1]->EscAction(Camera::Main()->ScreenPointToRay(Vec2(miss))));

    // Screen points count y from the bottom and the pilot's taps count it from the top, hence the
    // height minus y. At a height of 960, a point at y 300 would be tapped at 660.
    pilot.Run(Format("tap {0} {1}\nwait 0.2", RoundToInt(point.x), RoundToInt(Screen::Size().y - point.y)));
    EXPECT_TRUE(dashing(fish[0]));
    EXPECT_FALSE(dashing(fish[1]));
    pilot.Run("wait 2");
    EXPECT_FALSE(dashing(fish[0]));
    // Either fish may have swum out of view after the dash; the check fails only if both have.
    EXPECT_FALSE(fish[0]->CheckOutOfCamera() && fish[1]->CheckOutOfCamera());
}

// Seven idle seconds take the tank cards away, and a touch on open water brings them back. Home
// shows eight fish of the nine, while the tank afterwards still has nine: the limit concerns the
// display at home and not the records.
TEST_F(Aquarium, IdlingClearsTheScreenAndLeavingShowsTheFishAtHome) {
    pilot.Run("stock 9");
    Enter();
    pilot.Run("tap drawer/shut\nwait 7");
    EXPECT_FALSE(Sight::PointToPress("00_Aq_0001_01/face"));
    pilot.Run("tap 320 500\nwait 1");
    EXPECT_TRUE(Sight::PointToPress("00_Aq_0001_01/face"));

    pilot.Run("back\nwait 3");
    EXPECT_TRUE(Sight::PointToPress("withHead/avatar"));
    EXPECT_EQ(Scene::FindComponents<TigerAquaFishObject>().size(), 8);
    Enter();
    EXPECT_EQ(Swimmers(), 9);
}

// Ten fish fill the first tank, so the reel opens a notice whose left button leads to the offer.
// The expansion costs 800, and the closing cast shows that the reel works again once there is
// room.
TEST_F(Aquarium, AFullTankIsExpandedFromTheOfferWhileFishing) {
    pilot.Run("stock 10\ngofishing 1");
    pilot.Run("tap m_sprReelIcon\ntap ViewTiny_Common/**/left");
    // The capacity after an expansion is told as two more, whatever the next row says.
    EXPECT_EQ(Sight::TextOf("ViewTiny_BuyAqua/**/next"), "12");
    pilot.Run("tap ViewTiny_BuyAqua/**/yes\nwait 1\nexpect gold == 9200");
    EXPECT_FALSE(UserInfo::AquaData().IsFullAqua());
    // The offer was reached from the water, and buying there must not bring up the aquarium
    // window.
    EXPECT_FALSE(ViewInner_Aquarium::Instance);
    pilot.Run("cast");
}

// Follows the guide's own buttons under minorPanel one after another, from the list at the water
// to the way back. Two fish sold at 100 make 10200, and the guide must have cleared its flag by
// the end.
TEST_F(Aquarium, TheGuideLeadsThroughSellingAllAndBackToFishing) {
    pilot.Run("stock 2\ngofishing 1");
    Tut_Switch::sm_bTutAqua = true;
    Tut_Switch::TutAqua();
    for (const char* step : {"list", "aquarium", "sellAll", "sell", "back"}) {
        pilot.Tap(std::string("minorPanel/") + step);
        pilot.Wait(2);
    }
    EXPECT_FALSE(Tut_Switch::sm_bTutAqua);
    pilot.Run("wait 5\nexpect gold == 10200");
    // A quest window may or may not have come up by now. If it has, it would cover the reel, so it
    // is closed before the cast.
    if (Sight::Find("ViewTiny_Quest")) pilot.Run("back\nwait 1");
    pilot.Run("cast");
    EXPECT_TRUE(UISceneManager::IsInGame());
}

// A tank card tapped while the guide is about to point at selling closes the drawer and opens the tank's
// offer. The guide must not then cover the offer with a mask whose one button slides away with the drawer.
TEST_F(Aquarium, TheGuideWaitsWhenATankOfferClosesTheDrawer) {
    pilot.Run("stock 2");
    Enter();
    pilot.Run("tap drawer/shut\nwait 1");
    // The guide is set while the drawer is shut, so that opening the drawer is what starts its
    // step about selling.
    Tut_Switch::sm_bTutAqua = true;
    Tut_Switch::tutIndex = 2;
    // The card is looked up before the drawer opens. A search afterwards could use up the short
    // moment in which the drawer is still moving.
    const Ref<Node> card = pilot.Await("01_Aq_0002_01/face");
    pilot.Tap("drawer/open");
    pilot.Wait(0.15f);  // the drawer is well out
    pilot.Tap(Sight::Flipped(ScreenRect(*card)->Center()));
    pilot.Wait(2);
    ASSERT_TRUE(Sight::Find("ViewTiny_BuyAqua"));
    EXPECT_FALSE(Sight::Find("ViewTiny_CommonMask"));

    // Once the offer is closed, the next opening of the drawer points at selling again.
    pilot.Run(
        "tap ViewTiny_BuyAqua/**/close\nwait 1\ntap drawer/open\nwait 2\ntap minorPanel/sellAll\nwait 2");
    pilot.Run("tap minorPanel/sell\nwait 2\nexpect gold == 10200");
}

// With FishThree the first two count as beaten, so the third to fifth are dark: 3. The reset state
// can outweigh that, as Extension darkens all five despite Complete and CanInto none despite
// FishOne. No fish are stocked here, because fish shown at home are of the counted type too.
TEST_F(Aquarium, TheShowTankDarkensTheFishNotYetBeaten) {
    const std::vector<std::string> ids(5, "Fish_01_01_01");
    const auto silhouettes = [&](FiveFishState state, ResetPassState reset) {
        CreateAquaScene::Instance().Show(ids, state, reset, 5, 5);
        pilot.Wait(0.1f);
        int dark = 0;
        for (const auto& fish : Scene::FindComponents<TigerAquaFishObject>()) {
            dark += fish->GetNode().GetComponentInChildren<Renderer>()->GetMaterial()->GetColor().r == 0;
        }
        return dark;
    };
    EXPECT_EQ(silhouettes(FiveFishState::FishThree, ResetPassState::FirstCant), 3);
    EXPECT_EQ(silhouettes(FiveFishState::Complete, ResetPassState::Extension), 5);
    EXPECT_EQ(silhouettes(FiveFishState::FishOne, ResetPassState::CanInto), 0);
}

// Opens the two offers without the aquarium around them. Expanding costs 800 and hands the opener
// the tank's new id, Aq_0001_02; the second tank costs 6000, which leaves 3200, and is sold even
// though its opener gave no callback.
TEST_F(Aquarium, ThePlainOffersTradeAndTellTheirOpener) {
    std::string newId;
    const auto offer = SingleView<View_AquaIncreaseSize>::Instance();
    offer->Init("Aq_0001_01", [&](std::string id) { newId = id; });
    offer->Show();
    pilot.Run("tap View_AquaIncreaseSize/**/yes\nexpect gold == 9200\nexpect popups == 0");
    EXPECT_EQ(newId, "Aq_0001_02");

    SingleView<UI_BuyAquarium>::Instance()->Init("Aq_0002_01", {});
    SingleView<UI_BuyAquarium>::Instance()->Show();
    pilot.Run("tap UI_BuyAquarium/**/yes\nexpect gold == 3200");
    EXPECT_TRUE(UserInfo::AquaData().IsUserInclude("Aq_0002_01"));
}

TEST_F(Aquarium, ThePlainListAndButtonsAskTheirHost) {
    pilot.Run("stock 3\nskip 7200");
    Enter();
    pilot.Run("tap drawer/shut\nwait 1");
    ViewedTank::Fish()[1]->m_nAquaFishUID = 2;
    ViewedTank::Fish()[1]->m_iGradeFish = 5;

    const Ref<UI_InAquarium> list = SingleView<UI_InAquarium>::Instance();
    std::vector<int> asked;
    list->SetItemClickCall([&](int slot) {
        asked.push_back(slot);
        return true;
    });
    list->Init(ViewedTank::Id());
    list->Show();
    pilot.Wait(1);
    const auto cells = list->GetNode().GetComponentsInChildren<UI_InAquariumItem>();
    // The list has a cell for each place in the tank, not for each fish. With three fish in slots
    // 0 to 2, cell 5 is an empty one, yet its click still reports slot 5 to the host.
    ASSERT_EQ(cells.size(), UserAquaData::GetAquaMaxSize(ViewedTank::Id()));
    const Node& second = cells[1]->GetNode();
    EXPECT_TRUE(second.FindDescendant("Star2")->IsActive());
    EXPECT_FALSE(second.FindDescendant("Star3")->IsActive());
    EXPECT_TRUE(second.FindDescendant("GradeS")->IsActive());
    EXPECT_TRUE(second.FindDescendant("GradeIconBk_King")->IsActive());
    EXPECT_FALSE(cells[5]->GetNode().FindDescendant("Item")->IsActive());
    cells[5]->m_ItemClickCall(5);
    EXPECT_EQ(asked, std::vector<int>{5});
    std::vector<bool> closeShown;
    list->SetCloseBtnCall([&](bool shown) { closeShown.push_back(shown); });
    pilot.Run(
        "tap UI_InAquarium/**/True/Checkmark\nwait 0.2\ntap UI_InAquarium/**/False/Checkmark\nwait 0.2");
    // Ticking the box asks the host to hide its close button, and unticking asks for it back; both
    // calls have to come, in this order.
    EXPECT_EQ(closeShown, (std::vector<bool>{false, true}));
    list->Out();

    int switched = 0;
    const Ref<View_AquaSwitch> button = SingleView<View_AquaSwitch>::Instance();
    button->SetClickCallBack([&] { ++switched; });
    button->In();
    pilot.Run("tap View_AquaSwitch/**/btnClose\nwait 0.5");
    EXPECT_EQ(switched, 1);
    // With the callback emptied, a tap must do nothing: the count stays at 1.
    button->SetClickCallBack({});
    pilot.Run("tap View_AquaSwitch/**/btnClose\nwait 0.5");
    EXPECT_EQ(switched, 1);
    button->Out();

    SingleView<ViewInner_Show>::Instance()->Show();
    pilot.Run("tap ViewInner_Show/**/btn-Show\nwait 1.5");
    EXPECT_FLOAT_EQ(ViewInner_InAqua::Instance->GetNode().LocalPosition().y, 185);
    EXPECT_FALSE(Sight::PointToPress("ViewInner_Show/**/btn-Show"));

    AquaFishInfoCamera::CreateBlackPanel();
    const Ref<UI_BlackPanel> black = UI_BlackPanel::Instance;
    ASSERT_TRUE(black);
    // A second call has to keep the panel that exists, and the panel stays hidden after both.
    AquaFishInfoCamera::CreateBlackPanel();
    EXPECT_TRUE(UI_BlackPanel::Instance == black);
    EXPECT_FALSE(black->GetNode().IsActive());
}

// The first game runs from command-line arguments, is ended by kill straight after the sale and
// leaves its data folder behind. The second opens that folder without naming a save. It must find
// both halves of the trade: 100 more gold and one fish fewer.
TEST(AquariumRestart, AKillRightAfterASaleLosesNeitherFishNorGold) {
    const TemporaryFolder data;
    const std::string enter = "tap bottomRight/aquarium\nwait 3\n";
    const PilotRun first = PilotRun::Of(
        {"--data-dir", data.Path().string(), "--save", "returning"},
        "await bottomRight/aquarium\nwait 2\nstock 2\n" + enter +
            "tap slot0/fish\ntap ViewInner_InformaBar/**/sell\ntap ViewTiny_SaleFish/**/sell\nkill");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Pilot pilot({.game = {.dataDirectory = data.Path()}});
    pilot.Run("await bottomRight/aquarium\nwait 2");
    pilot.Run(Format("expect gold == {0}", PreparedSave::Named("returning").gold + 100));
    EXPECT_EQ(Scene::FindComponents<TigerAquaFishObject>().size(), 1);
}

}  // namespace

}  // namespace nv
