// Rod, lure, line, fish and camera, watched through casts in the running game.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/fishing/FishAllCtrl.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"
#include "game/presentation/TwinkleObject.h"
#include "game/presentation/windows/ViewTiny_WhiteWhite.h"
#include "pilot/Angler.h"

namespace nv {
namespace {

using Target = TargetFishInfo;

// Starts a game of its own for each test and takes it to stage 1, so a test begins at the water
// with nothing cast. Hook brings a fish onto the line, and the Hold and Await helpers then run the
// game until a state, a height or a time is reached. The helpers write straight into the static
// fight data.
class FishingActorsTest : public testing::Test {
protected:
    FishingActorsTest() { angler.GoFishing(1); }

    FishCtrl& Fish() const { return *core.m_ElementCtrl_Fish; }
    RodCtrl& Rod() const { return *core.m_ElementCtrl_Rod; }
    bool IsFishShown() const { return core.m_goFish->GetComponentInChildren<Renderer>()->IsEnabled(); }

    // Casts until a living fish is past its first run.
    void Hook() {
        do {
            angler.Cast();
        } while (Target::CurFishData()->m_iLandingType != 1);
        // The first run is cut to nothing instead of being played out; the wait after it holds
        // until the state really is Fighting, which the tests rely on when they set cycles or
        // flags.
        Target::m_fCurRunAwayDist = 0;
        angler.AwaitState(STATE_INGAME::Fighting);
    }

    // Keeps the fight from being won or lost meanwhile.
    void HoldUntil(const std::function<bool()>& condition) {
        // The values are written again at each check, before the condition is read, because the
        // running fight changes them. A test that wants another tension, strength or distance must
        // set it after the hold has ended.
        pilot.AwaitThat("the actors", [&] {
            EquipInfo::m_fCurTensCalc = EquipInfo::m_fTensCount / 2;
            Target::m_fCurHP = Target::m_fHP = 1e6f;
            Target::m_fVirDist = 20;
            return condition();
        });
    }

    void HoldFor(float seconds) {
        // The end is worked out once, when the lambda is made, and is counted on the game's clock.
        HoldUntil([end = Time::Now() + seconds] { return Time::Now() >= end; });
    }

    void AwaitFish(FISH_STATE state) {
        // Unlike HoldUntil this leaves tension, strength and distance alone, so the fish can go on
        // to be landed or to flee.
        pilot.AwaitThat("the fish", [&] { return Fish().m_eFishState == state; });
    }

    // The order of these members matters: the angler is built on the pilot, and the core is
    // fetched from the game that the pilot has started.
    Pilot pilot{{.save = PreparedSave::Named("level7")}};
    Angler angler{pilot};
    InGameCoreCtrl& core = InGameCoreCtrl::Instance();
};

// One of the place's fish is drawn under the start screen and under the loading screen, so that the loading
// screen's fish and a fish at a bite find their drawing compiled: each goes with its screen, and the water
// has no fish in it until one bites.
TEST_F(FishingActorsTest, TheFishesDrawnUnderTheScreensGoWithThem) {
    const std::string clone =
        GameData::GetFish(MapInfo::CurPlace()->m_fishes.front()->m_strFishID)->m_strModel + "(Clone)";
    const auto inTheWater = [&] {
        // Only root nodes with exactly the name of the place's first fish model plus "(Clone)" are
        // counted.
        return std::ranges::count_if(Node::Roots(), [&](const Node* root) { return root->Name() == clone; });
    };
    EXPECT_EQ(inTheWater(), 0);
}

TEST_F(FishingActorsTest, TheLureSplashesDownAtTheCastsDistance) {
    EXPECT_NEAR(Rod().GetNode().EulerAngles().x, 49.2f, 0.1f);
    const LureCtrl& lure = *core.m_ElementCtrl_Lure;
    // Before the cast the lure hangs at the end of the rod.
    EXPECT_LT(glm::distance(lure.GetPosition(), Rod().GetGuideToEnd()->Position()), 0.1f);

    // The cast is made by hand, with two taps of the reel button one second apart, because the
    // landing point checked below belongs to this timing.
    pilot.Tap("m_sprReelIcon");
    pilot.Wait(1);
    pilot.Tap("m_sprReelIcon");
    angler.AwaitState(STATE_INGAME::Waiting);
    EXPECT_NEAR(lure.GetPosition().z, 9.12f, 0.5f);
    // The virtual distance is the world z scaled so that 9.12 stands for the whole cast: a lure at
    // z 4.56 would read half of m_fCurCastedDist.
    EXPECT_FLOAT_EQ(lure.GetVirtualDist(), lure.GetPosition().z * (EquipInfo::m_fCurCastedDist / 9.12f));

    // The slack line has come to rest, and dips into the water short of the lure.
    const Vec3 crossing = core.m_ElementCtrl_Line->GetIntersectPt();
    EXPECT_FLOAT_EQ(crossing.y, 0.01f);
    EXPECT_GT(crossing.z, 4);
    EXPECT_LT(crossing.z, lure.GetPosition().z);
}

TEST_F(FishingActorsTest, TheRodBendsWhileThePlayerReels) {
    Hook();
    const Ref<Node> bone = Rod().GetNode().FindDescendant("Bone rod 05");
    angler.SetReeling(true);
    // The hold keeps the tension at half both with and without reeling, so the difference in the
    // bend comes from the reeling.
    HoldFor(3);
    EXPECT_GT(bone->LocalEuler().z, 8);
    angler.SetReeling(false);
    HoldFor(1.5f);
    // At rest the bone settles near 3 degrees, not 0.
    EXPECT_NEAR(bone->LocalEuler().z, 3, 0.1f);
}

TEST_F(FishingActorsTest, ALeapShowsTheFishAndAsksForAJerk) {
    Hook();
    // The leap is set up only after the fish is hooked; the wait below ends when the game opens
    // the drag time for it.
    UserInfo::PlayData().m_nSceneCatchCnt = 2;
    FishAllCtrl::s_facCurr._bJumpCtrl = true;
    EXPECT_FALSE(IsFishShown());
    HoldUntil([] { return InGameInfo::m_bInDragTime; });
    EXPECT_EQ(Target::m_eCycleState, FIGHTING_LOOPSTATE::DirectionalJumpCycle);
    // The drag time opens before the fish is out of the water, so the test waits for a height
    // above 0.5 before it expects the drawing to be on.
    HoldUntil([&] { return Fish().GetPosition().y > 0.5f; });
    EXPECT_TRUE(IsFishShown());

    HoldUntil([&] { return Fish().m_eFishState == FISH_STATE::Fighting; });
    EXPECT_FALSE(InGameInfo::m_bInDragTime);
    EXPECT_FALSE(Target::m_bJump);
    EXPECT_FALSE(IsFishShown());
    EXPECT_NE(Target::m_eCycleState, FIGHTING_LOOPSTATE::DirectionalJumpCycle);
}

TEST_F(FishingActorsTest, StunTurnsToGrogginessButNothingEndsDizziness) {
    using enum FIGHTING_LOOPSTATE;
    Hook();
    Fish().SetFightingCycleState(StunCycle);
    // One frame is enough for the stun to pass into grogginess.
    pilot.Step();
    EXPECT_EQ(Target::m_eCycleState, TempGroggyCycle);

    // No frame runs between these calls, so it is the setters themselves that refuse to leave
    // DizzyCycle, for a stun as well as for a random cycle.
    Fish().SetFightingCycleState(DizzyCycle);
    Fish().SetFightingCycleState(StunCycle);
    Fish().SetRandomFightingCycle();
    EXPECT_EQ(Target::m_eCycleState, DizzyCycle);
}

TEST_F(FishingActorsTest, AFishIsLandedWithTheTiltSettingOnAndRisesAheadOfAnUnturnedCamera) {
    Hook();
    UserInfo::SetData().m_bAccel = true;
    core.m_CamMain->SetMainCamState(MAIN_CAM_STATE::Ready);
    // A distance of 3 is short enough for the landing to begin, and the fish then goes through
    // Lifting to PostHanging.
    Target::m_fVirDist = 3;
    AwaitFish(FISH_STATE::Lifting);
    EXPECT_FLOAT_EQ(core.m_goFish->Position().x, FishDefData::vLandFishPosC.x);
    pilot.Step(30);
    EXPECT_LT(Time::Scale(), 0.8f);

    AwaitFish(FISH_STATE::PostHanging);
    pilot.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    const Vec3 mouth = Camera::Main()->WorldToViewportPoint(Fish().GetLureDummyPosition());
    // The rectangle is a corner and a size in viewport shares: x from 0.2 to 0.8 and y from 0.6 to
    // 0.95, so the mouth must be in the upper middle of the picture.
    EXPECT_TRUE((Rect{0.2f, 0.6f, 0.6f, 0.35f}.Contains(mouth))) << mouth.x << " " << mouth.y;

    int touches = 0;
    EventManager::Subscribe(UIEVENT::TouchFish, [&](const EventArgs&) { ++touches; });
    const Vec3 middle = Camera::Main()->WorldToScreenPoint(core.m_goFish->Position());
    // Screen points count y from the bottom and taps count it from the top, so y is flipped: on a
    // picture 1280 high, 800 becomes 480.
    pilot.Tap(Vec2(middle.x, Camera::Main()->PixelRect().height - middle.y));
    EXPECT_EQ(touches, 1);
}

TEST_F(FishingActorsTest, AnEscapedFishLeapsTwiceBeforeTheFailWindow) {
    Hook();
    Target::m_nJumpOdds = 1;
    InGameStateCtrl::SETCurrent(STATE_INGAME::LineBreaking);
    for (int leap = 0; leap < 2; ++leap) {
        // Both states are awaited in each round, so the second round can only pass if the fish
        // really starts another leap.
        AwaitFish(FISH_STATE::TeasingJump);
        AwaitFish(FISH_STATE::TeasingPostJump);
    }
    AwaitFish(FISH_STATE::PostFlee);
    pilot.Await("Fail/**/quit");
}

TEST_F(FishingActorsTest, AtMostFiveTwinklesRunDownTheLineAndVanish) {
    Hook();
    const Node& twinkles = core.m_TwinkleObject->GetNode();
    const auto shown = [&] { return std::ranges::count_if(twinkles.ChildSpan(), &Node::IsActive); };
    // Six are started in one frame, one more than may be shown.
    for (int i = 0; i < 6; ++i) core.m_TwinkleObject->StartTwinkleEffect(FIGHTING_MSG::Reel5Combo);
    HoldFor(0.4f);
    EXPECT_EQ(shown(), 5);
    // After 0.4 seconds the fifth is about 4 units out from the rod's end; 0.8 seconds later none
    // is active.
    EXPECT_NEAR(twinkles.Child(4)->Position().z - Rod().GetGuideToEnd()->Position().z, 4, 0.5f);
    HoldFor(0.8f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(FishingActorsTest, TheWhiteFlashHoldsFadesAndCloses) {
    const Ref<ViewTiny_WhiteWhite> flash = ViewTiny_WhiteWhite::Instance();
    flash->ShowOnce(0.3f, 1, 2);
    pilot.Wait(1.5f);
    // After 1.5 seconds the flash is still fading, at about a quarter of full strength; by 2.2
    // seconds it must have closed itself.
    EXPECT_NEAR(flash->GetPanel()->Alpha(), 0.25f, 0.03f);
    pilot.Wait(0.7f);
    EXPECT_FALSE(flash->RunningByActive());
}

}  // namespace
}  // namespace nv
