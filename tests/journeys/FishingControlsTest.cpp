// The reel button and the gauges of a fight, worked by the finger in the running game.

#include <gtest/gtest.h>

#include "game/aquarium/UserAquaData.h"
#include "game/fishing/FightingInfo.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/gauges/SubCtrl_Tension.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_Combo.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"
#include "game/fishing_ui/gauges/Sub_Combo.h"
#include "game/items/EquipInfo.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/resources/LocalizationFish.h"
#include "pilot/Angler.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

using Fish = TargetFishInfo;

constexpr const char* kReel = "m_sprReelIcon";

// Drives the reel button and the fight gauges at stage 1, each test in a game of its own. Some
// tests spoil one condition of a cast and expect a refusal; the others hook a fish that cannot
// tire, pin the tension and read the widgets after a counted number of frames.
class FishingControlsTest : public testing::Test {
protected:
    FishingControlsTest() { angler.GoFishing(1); }

    static ViewInGame_MainCtrl& Reel() { return *InGameUICtrl::GetCtrl_Main(); }
    static ViewInner_InGameFighting& Gauges() { return *InGameUICtrl::InGameFighting(); }
    static bool Says(std::string_view key) {
        // The key is turned into its text in the current language and looked for anywhere in the
        // printed tree, so a part of a longer label also counts.
        return Sight::Tree().find(LocalizationFish::Get(key)) != std::string::npos;
    }

    void ExpectRefusal(std::string_view key) {
        pilot.Tap(kReel);
        // The message needs a moment to appear, and the reel must by then be back in ReadyToCast,
        // or the player could not try again.
        pilot.Wait(0.8f);
        EXPECT_TRUE(Says(key)) << Sight::Tree();
        EXPECT_EQ(Reel().State(), REEL_STATE::ReadyToCast);
    }

    void HookTirelessFish() {
        angler.Cast();
        // The strength is set after the cast, once there is a fish to give it to, and before the
        // fight can wear it down.
        Fish::m_fCurHP = Fish::m_fHP = 1e6f;
        angler.Fight(InGameStateCtrl::IsFighting);
    }

    static void HoldTension(float share) {
        // The amount and the rate are set together so that they agree: with a share of 0.4 and a
        // count of 50 they become 20 and 0.4. The game moves them on, so longer checks call this
        // before each frame.
        EquipInfo::m_fCurTensCalc = share * EquipInfo::m_fTensCount;
        EquipInfo::m_fCurTensRate = share;
    }

    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    Angler angler{pilot};
    SaveData_UserInfo& player = UserInfo::UserData();
};

TEST_F(FishingControlsTest, ACastNeedsFivePointsOfEnergy) {
    player.SetEnergy(4);
    ExpectRefusal("_Energy_NotEnough");
    player.SetEnergy(5);
    pilot.Wait(3);
    angler.Cast();
    // Five points are needed to cast, but the cast itself takes only one.
    EXPECT_EQ(player.Energy(), 4);
}

TEST_F(FishingControlsTest, AFullBagIsNamedBeforeAnyOtherFault) {
    player.SetEnergy(0);
    // The bag gets exactly as many slots as it has items, so it is full while the energy is also
    // 0: two faults at once, of which only the bag may be named.
    player.m_nBagSlot = static_cast<int>(player.m_listProp.size());
    pilot.Tap(kReel);
    pilot.Await("ViewTiny_CommonWarning");
    EXPECT_FALSE(Says("_Energy_NotEnough"));
}

TEST_F(FishingControlsTest, FullTanksRefuseTheCastUntilThereIsRoom) {
    UserAquaData& tanks = UserInfo::AquaData();
    while (!tanks.IsFullAqua()) tanks.AddFish(tanks.m_strMainAquaID, std::make_shared<FishingAquaFish>());
    ExpectRefusal("_Aqua_Full");
    pilot.Back();
    // Emptying the list makes room at once, and the next cast is accepted in the same visit.
    tanks.GetLatestFishInfoList()->clear();
    angler.Cast();
}

TEST_F(FishingControlsTest, AMissingLureOrRodLeadsOnAndGivesTheReelBack) {
    // The pairs hold pointers to the equipped ids, so that one loop body can break and mend first
    // the lure, then the rod.
    for (const auto& [uid, key] : {std::pair{&player.m_EquipOnEquip.m_nBaitUID, "_Lure_NotEnough"},
                                   std::pair{&player.m_EquipOnEquip.m_nRodUID, "_Equip_NotEnough"}}) {
        // 12345 takes the place of the owned id, which is kept and put back before Finish.
        const int64_t owned = std::exchange(*uid, 12345);
        if (std::string_view(key) == "_Equip_NotEnough") player.m_EquipOnEquip.m_strLastRodID = "Rod_0002_01";
        ExpectRefusal(key);
        pilot.AwaitThat("the bag", [] { return static_cast<bool>(SingleView<ViewTiny_Bag>::Existing()); });
        pilot.Wait(4);
        *uid = owned;
        angler.Finish();
    }
    angler.Cast();
}

TEST_F(FishingControlsTest, AWornRodIsOfferedForRepair) {
    UserInfo& user = UserInfo::Instance();
    const int64_t rod = user.AddItem_Enhance(GeneralProp("Rod_0002_01", 1));
    user.EquipItem(rod);
    user.SetItemCount(rod, 0);
    // The count of a rod is its durability, so a count of 0 must read as a worn rod. Without this
    // check the refusal below could have another cause.
    ASSERT_EQ(UI_InGame::GetIItem(PropType::PT_Rod)->m_nNaiJiu, 0);
    ExpectRefusal("_Equip_NotEnough");
}

TEST_F(FishingControlsTest, TheReelTurnsUnderTheFingerAndSlowerDuringASkill) {
    HookTirelessFish();
    HoldTension(0.4f);
    // This is the turn of one frame; ten frames must add ten times as much.
    const float turn = 6 * EquipInfo::m_fReelSpeed;
    pilot.Step(2);
    angler.SetReeling(true);
    pilot.Step(2);
    const float before = Reel().GetReelTotRotAngle();
    pilot.Step(10);
    EXPECT_NEAR(Reel().GetReelTotRotAngle() - before, 10 * turn, 0.01f);

    angler.SetReeling(false);
    // Letting go clears the total at once, without a frame in between.
    EXPECT_EQ(Reel().GetReelTotRotAngle(), 0);
    InGameInfo::m_bUseStunOk = true;
    pilot.Step();
    // With the skill flag on, the reel turns by itself at 0.4 of the finger's pace.
    EXPECT_NEAR(Reel().GetReelRotAngle(), 0.4f * turn, 0.01f);
}

TEST_F(FishingControlsTest, OnlyAQuickFlickTheFishesWayFiresTheDrag) {
    HookTirelessFish();
    HoldTension(0.4f);
    angler.SetReeling(true);
    InGameInfo::m_bInDragTime = true;
    Reel().Show(MAIN_PANEL_CTRL::RightDir, true);
    const auto drag = [this](float pixels) {
        // The direction is set anew before every drag, since the fish may have turned in the
        // meantime.
        Fish::m_bMoveRight = true;
        pilot.Drag({pixels, 0});
        return InGameInfo::m_bUseDargOk;
    };
    // The three drags of 17 pixels come to 51 together and still must not fire, so short ones do
    // not add up. The drag of 60 is long enough but goes the wrong way.
    for (const float pixels : {17, 17, 17, -60}) EXPECT_FALSE(drag(pixels));

    Fish::m_fVirDist = 30;
    Fish::m_fRunAwayDist = 20;
    EXPECT_TRUE(drag(19));
    // One drag brings the fish in from 30 to about 26.
    EXPECT_NEAR(Fish::m_fVirDist, 26, 0.3f);
    EXPECT_FALSE(Sight::Find("rightPrompt"));

    // A press may not interrupt the drag's own movement; the button comes to rest by itself.
    Reel().SetState(REEL_STATE::PressActive);
    EXPECT_EQ(Reel().State(), REEL_STATE::DraggingGo);
    pilot.AwaitThat(
        "the button to rest",
        [] {
            HoldTension(0.4f);
            return Reel().State() == REEL_STATE::Nil;
        },
        2);
}

TEST_F(FishingControlsTest, TheCautionAndTheDistanceWarnInTime) {
    HookTirelessFish();
    using enum Tension_CautionState;
    // The last entry repeats Safety after High, to show that the warning also goes away.
    for (const auto& [tension, caution] :
         {std::pair{0.5f, Safety}, {0.1f, Low}, {0.95f, High}, {0.3f, Safety}}) {
        for (int frame = 0; frame < 4; ++frame) {
            HoldTension(tension);
            pilot.Step();
        }
        EXPECT_EQ(Gauges().tensionCaution->State(), caution) << tension;
        EXPECT_EQ(Says("_Caution_High"), caution == High);
    }

    EquipInfo::m_fLineTotalLen = 100;
    // On a line of 100 the figure is still white at 70, starts to lose its green at 85 and has
    // none at 92. Going back to 70 last shows that the colour recovers.
    for (const auto& [distance, green] : {std::pair{85.f, 0.92f}, {92.f, 0.f}, {70.f, 1.f}}) {
        Fish::m_fVirDist = distance;
        pilot.Step(2);
        EXPECT_FLOAT_EQ(Sight::Find("line/figure")->GetComponent<Label>()->GetColor().g, green) << distance;
    }
}

// A new cast does not throw away what is held back: it is earned in the next fight.
TEST_F(FishingControlsTest, StunPowerIsHeldBackThroughTheSkillAndAlsoIntoTheNextFight) {
    HookTirelessFish();
    // Sends a message while the skill flag is on, checks that no stun power is added, and turns
    // the flag off. What was held back can then only show up in the frames that the caller steps.
    const auto earnDuringSkill = [](FIGHTING_MSG message) {
        FightingInfo::m_fCurStunDMG = 0;
        HoldTension(0.5f);
        InGameInfo::m_bUseStunOk = true;
        Gauges().Msg_Combo(message);
        EXPECT_EQ(FightingInfo::m_fCurStunDMG, 0);
        InGameInfo::m_bUseStunOk = false;
    };

    // A reel combo earned during the skill leaves nothing behind, whereas a long run is paid out
    // once the skill is over.
    earnDuringSkill(FIGHTING_MSG::Reel9Combo);
    pilot.Step(2);
    EXPECT_EQ(FightingInfo::m_fCurStunDMG, 0);

    earnDuringSkill(FIGHTING_MSG::LongRun);
    pilot.Step(2);
    EXPECT_GT(FightingInfo::m_fCurStunDMG, 0);

    earnDuringSkill(FIGHTING_MSG::LongRun);
    // Idling the combo gauge must not drop the power that is still waiting.
    Gauges().combo->Idle();
    pilot.Step(2);
    EXPECT_GT(FightingInfo::m_fCurStunDMG, 0);
}

TEST_F(FishingControlsTest, TheHitCounterShowsFromFiveAndGoesByItself) {
    HookTirelessFish();
    const Ref<Sub_Combo> counter = Gauges().GetNode().GetComponentInChildren<Sub_Combo>();
    const auto isShownAfter = [this](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            HoldTension(0.5f);
            pilot.Step();
        }
        return static_cast<bool>(Sight::Find("counter/wipe"));
    };
    counter->Combo(4);
    EXPECT_FALSE(isShownAfter(10));
    counter->Combo(12);
    EXPECT_TRUE(isShownAfter(10));
    // The count of 12 is gone after 90 more frames without any call to hide it.
    EXPECT_FALSE(isShownAfter(90));
}

}  // namespace
}  // namespace nv
