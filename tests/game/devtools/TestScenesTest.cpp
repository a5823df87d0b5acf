// The test scenes open by name, and their tools do what they are for.

#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "game/devtools/FishAnimation.h"
#include "game/devtools/TestConsole.h"
#include "game/devtools/TestSceneTools.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shop/windows/ViewTiny_BuyCharge.h"
#include "game/shop/windows/ViewTiny_BuyGod.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

class TestScene : public testing::TestWithParam<const char*> {};

// Each scene is opened directly as the first one; the wait gives it time to move on to another,
// which it must not do.
TEST_P(TestScene, OpensByName) {
    Pilot pilot({.game = {.firstScene = GetParam()}});
    pilot.Wait(2.5f);
    EXPECT_EQ(Scene::Name(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, TestScene,
                         testing::Values("TestSounds", "TestLog", "TestAround", "TestCube", "TestFishAnimate",
                                         "TestFPSCtrl"));

// The scene loads the game and stays; each button makes the game's own window at the centre of the scene
// views, and the windows buy as they do in the game: energy and gold for jewels, jewels for money through the
// sheet.
TEST(TestScenes, TheChargeButtonsMakeTheWindowsThatSellEnergyGoldAndJewels) {
    Pilot pilot({.game = {.firstScene = "TestCharge"}, .save = PreparedSave::Named("rich")});
    // The scene loads the game first, so the test waits until its buttons are there.
    pilot.Await("BuyJewel");
    EXPECT_EQ(Scene::Name(), "TestCharge");
    // A reference, so later reads show the current amounts, while the values below are copies from
    // before any purchase.
    const SaveData_UserInfo& player = UserInfo::UserData();
    const int jewels = player.Jewel(), energy = player.Energy();
    const long long gold = player.Gold();

    pilot.Tap("Charge");
    const Ref<Node> charge = Scene::Find("IViewScene/Charge(Clone)");
    ASSERT_TRUE(charge);
    EXPECT_TRUE(charge->GetComponent<ViewTiny_BuyCharge>());
    EXPECT_EQ(charge->LocalPosition(), kZero);
    EXPECT_TRUE(charge->IsActiveInTree());
    pilot.Tap("Charge/**/sure");
    pilot.Wait(1);
    // One purchase gives 50 energy for 10 jewels.
    EXPECT_EQ(player.Energy(), energy + 50);
    EXPECT_EQ(player.Jewel(), jewels - 10);
    pilot.Tap("Charge/**/close");
    pilot.Wait(1);

    pilot.Tap("BuyGod");
    ASSERT_TRUE(Scene::Find("IViewScene/BuyGod(Clone)")->GetComponent<ViewTiny_BuyGod>());
    pilot.Tap("BuyGod/**/one");
    pilot.Wait(2);
    EXPECT_GT(player.Gold(), gold);
    // The energy has already cost 10 jewels, so anything below that shows that the gold was paid
    // for too.
    EXPECT_LT(player.Jewel(), jewels - 10);
    pilot.Run("back\nwait 1");
    pilot.Tap("BuyGod/**/close");
    pilot.Wait(1);

    // Counted afresh, because the two purchases before have lowered the number.
    const int beforePaying = player.Jewel();
    pilot.Tap("BuyJewel");
    ASSERT_TRUE(Scene::Find("IViewScene/BuyJewel(Clone)")->GetComponent<ViewTiny_BuyJewel>());
    pilot.Tap("BuyJewel/**/Item1/bgBtn");
    // The jewels come after the payment is approved, hence the long wait.
    pilot.Run("pay approve\nwait 6");
    EXPECT_GT(player.Jewel(), beforePaying);
    EXPECT_EQ(Scene::Name(), "TestCharge");
}

// A toggle sets the rate with its sound, and the frames drawn follow it; the one on from the start says
// nothing.
TEST(TestScenes, TheFrameRateTogglesSetTheRateThatTheFramesAreDrawnAt) {
    Pilot pilot({.game = {.firstScene = "TestFPSCtrl"}});
    pilot.Wait(1.5f);
    const Ref<AudioSource> sounds = Scene::Find("Voice/SourceUI")->GetComponent<AudioSource>();
    const Ref<TestFPSCtrl> control = Scene::FindComponent<TestFPSCtrl>();
    EXPECT_FALSE(sounds->IsPlaying());
    EXPECT_EQ(Frame::TargetFrameRate(), 60);
    EXPECT_EQ(control->DrawnLastSecond(), 60);
    // 60 comes last, so that it is a real change from 45 and not the rate set at the start.
    for (const int rate : {30, 45, 60}) {
        pilot.Tap("_tog" + std::to_string(rate));
        EXPECT_TRUE(sounds->IsPlaying()) << rate;
        EXPECT_EQ(Frame::TargetFrameRate(), rate);
        // A second in which the rate changed mixes both rates. After 2.2 seconds, at least one
        // whole second has been counted at the new rate alone.
        pilot.Wait(2.2f);
        EXPECT_EQ(control->DrawnLastSecond(), rate);
        EXPECT_THAT(Scene::Find("rate/value")->GetComponent<Label>()->Text(),
                    testing::HasSubstr(std::to_string(rate) + " drawn"));
    }
}

TEST(TestScenes, ASidewaysDragTurnsTheFishByAThirdOfATurnAndASmallOneDoesNothing) {
    Pilot pilot({.game = {.firstScene = "TestAround"}});
    pilot.Wait(0.5f);
    const Ref<TestAroundUpdate> turner = Scene::FindComponent<TestAroundUpdate>();
    // Just under the drag that starts a turn.
    turner->OnDrag(2.9f);
    EXPECT_FALSE(turner->IsTurning());
    const float yaw = turner->GetNode().LocalEuler().y;
    turner->OnDrag(-5);
    EXPECT_TRUE(turner->IsTurning());
    turner->OnDrag(8);  // ignored while it turns
    pilot.Wait(3);
    EXPECT_FALSE(turner->IsTurning());
    // A drag to the left adds 120 degrees. The remainder takes out full turns: from 300 the fish
    // ends at 60, and 60 - 300 - 120 = -360 folds to 0. Had the drag of 8 counted, the yaw would
    // not match.
    EXPECT_NEAR(std::remainder(turner->GetNode().LocalEuler().y - yaw - 120, 360.0f), 0, 0.01f);
}

TEST(TestScenes, AChangeOfTheDragOfMoreThanThreeTurnsTheCube) {
    Pilot pilot({.game = {.firstScene = "TestCube"}});
    pilot.Wait(0.5f);
    const Ref<TestCubeAround> turner = Scene::FindComponent<TestCubeAround>();
    const float yaw = turner->GetNode().EulerAngles().y;
    turner->OnDrag(3);  // a change of 3 is not enough
    EXPECT_FALSE(turner->IsTurning());
    // From 3 to 7 the drag changes by 4, which is more than 3.
    turner->OnDrag(7);
    EXPECT_TRUE(turner->IsTurning());
    pilot.Wait(3);
    EXPECT_FALSE(turner->IsTurning());
    // The rising drag takes 120 degrees off the cube's world yaw, so adding them back must leave
    // whole turns.
    EXPECT_NEAR(std::remainder(turner->GetNode().EulerAngles().y - yaw + 120, 360.0f), 0, 0.01f);
}

// A drag to the right and a release draw the row one slot on; the card that was left of the middle is there.
TEST(TestScenes, TheCarouselComesToRestOnTheNextCardAndFreesTheInput) {
    Pilot pilot({.game = {.firstScene = "TestDrag"}});
    pilot.Wait(0.5f);
    const Ref<TestDrag> carousel = Scene::FindComponent<TestDrag>();
    // No card has the index -1, so a callback that never comes is noticed.
    int finished = -1;
    carousel->OnFinish = [&](int index) { finished = index; };
    carousel->OnPress(true);
    carousel->OnDrag(30);
    // The release starts the glide to the nearest slot, and input stays locked until the row has
    // come to rest.
    carousel->OnPress(false);
    EXPECT_TRUE(ViewMask::IsLock());
    pilot.Wait(2);
    EXPECT_FALSE(carousel->IsAttracting());
    // One slot is 200 wide, and the row has moved by one.
    EXPECT_FLOAT_EQ(carousel->Target->LocalPosition().x, 200);
    EXPECT_EQ(finished, 0) << "the first card stood one slot left of the middle";
    EXPECT_FALSE(ViewMask::IsLock());
}

TEST(TestScenes, TheBurstFliesToTheCornersFadesAndComesBack) {
    Pilot pilot({.game = {.firstScene = "TestGodBlack"}});
    pilot.Wait(0.5f);
    const Ref<TestGodBlack> burst = Scene::FindComponent<TestGodBlack>();
    // Init hides the node, so it has to be made active again before the burst is opened.
    burst->Init();
    EXPECT_FALSE(burst->GetNode().IsActive());
    burst->GetNode().SetActive(true);
    burst->OpenOnce();
    EXPECT_TRUE(burst->IsBursting());
    burst->OpenOnce();  // ignored while it runs
    // Caught in mid-flight, when piece 1 is on its way to the upper right.
    pilot.Wait(0.3f);
    EXPECT_GT(burst->_arrTmTemp[1]->LocalPosition().x, 0);
    EXPECT_GT(burst->_arrTmTemp[1]->LocalPosition().y, 0);
    pilot.Wait(1);
    EXPECT_FALSE(burst->IsBursting());
    // Once the burst is over, the piece is back at its anchor, ready for the next one.
    EXPECT_EQ(burst->_arrTmTemp[1]->LocalPosition(), burst->_arrTmAnchor[1]->LocalPosition());
}

TEST(TestScenes, TheCamerasDrawIntoTheTexturesThatThePicturesShow) {
    Pilot pilot({.game = {.firstScene = "TestRender"}});
    pilot.Wait(0.5f);
    // The small camera's texture has a depth buffer and the big one's has none. Each picture must
    // hold the very texture its camera draws into, not one of the same size.
    const auto small = Scene::Find("rtCamera")->GetComponent<Camera>()->target;
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 256);
    EXPECT_TRUE(small->HasDepth());
    EXPECT_EQ(Scene::Find("screen")->GetComponent<Picture>()->GetTexture(), small);
    const auto big = Scene::Find("bigCamera")->GetComponent<Camera>()->target;
    EXPECT_EQ(big->Width(), 1024);
    EXPECT_FALSE(big->HasDepth());
    EXPECT_EQ(Scene::Find("plain2")->GetComponent<Picture>()->GetTexture(), big);
    // Makes the scene go through a full drawing; the picture itself is not compared with anything.
    pilot.Run("shot " + (std::filesystem::temp_directory_path() / "render-scene.png").string());
}

TEST(TestScenes, TheLogConsoleCollectsWhileHiddenAndClearsEitherWay) {
    Pilot pilot({.game = {.firstScene = "TestLog"}});
    pilot.Wait(0.5f);
    const Ref<ErrorDisplay> console = Scene::FindComponent<ErrorDisplay>();
    // This line is logged as the scene starts, so the console must already be collecting by then.
    EXPECT_THAT(console->Logs(), testing::HasSubstr("cos90 = 0  ,0.00"));
    console->Toggle();
    Log::Info("while hidden");
    EXPECT_THAT(console->Logs(), testing::HasSubstr("while hidden"));
    // The console is still hidden here, and clearing must work all the same.
    pilot.Tap("Clear");
    EXPECT_EQ(console->Logs(), "");
}

TEST(TestScenes, TheSoundBoardSetsTheVolumeInWholePercent) {
    Pilot pilot({.game = {.firstScene = "TestSounds"}});
    pilot.Wait(0.5f);
    ASSERT_TRUE(Scene::Find("Voice/SourceUI"));
    const Ref<AudioSource> sounds = Scene::Find("Voice/SourceUI")->GetComponent<AudioSource>();
    EXPECT_FALSE(sounds->IsPlaying());
    // Clicks the third row through its handler, without a tap on the screen.
    OnclickOriginal::Get(*Scene::Find("grid")->Child(2))->CallClick();
    EXPECT_TRUE(sounds->IsPlaying()) << "a row plays its sound";
    EXPECT_EQ(TestUISound::Percent(0.5f), 50);
    EXPECT_EQ(TestUISound::SliderText(0.5f), "0.50");
    // 99.9 percent is cut down to 99, not rounded up to 100.
    EXPECT_EQ(TestUISound::Percent(0.999f), 99);
}

TEST(TestScenes, TheConsoleButtonMakesTheConsoleHiddenFirstAndShowsItSecond) {
    Pilot pilot;
    pilot.Run("home\nwait 1");
    const Ref<EnableCMD> button = Node::Create("Console")->AddComponent<EnableCMD>();
    pilot.Wait(0.2f);
    // The first tap only creates the console, hidden; from the second on, each tap switches it
    // between shown and hidden.
    pilot.Tap("TestLevel");
    ASSERT_TRUE(button->Console());
    EXPECT_FALSE(button->Console()->IsActive());
    pilot.Tap("TestLevel");
    EXPECT_TRUE(button->Console()->IsActive());
    pilot.Tap("TestLevel");
    EXPECT_FALSE(button->Console()->IsActive());
}

TEST(TestScenes, TheLocalLogIsWrittenOnceAndNeverOverwritten) {
    Pilot pilot;
    pilot.Run("home");
    TLocalLog::Init();
    const std::string first = Files::Read(TLocalLog::m_strTextPath).value_or("");
    // Only the length is compared, 19 characters, so the text must have the form of one time stamp
    // and nothing more.
    EXPECT_EQ(first.size(), std::string("2027-03-01 12:00:00").size());
    // Forgetting the path and moving the clock on an hour imitates a later start. If Init wrote
    // the file again, its time would differ from the first.
    TLocalLog::m_strTextPath.clear();
    pilot.Run("skip 3600");
    TLocalLog::Init();
    EXPECT_EQ(Files::Read(TLocalLog::m_strTextPath), first);
}

TEST(TestScenes, PicturesAreCopiedInTheTableOrder) {
    Pilot pilot;
    std::filesystem::create_directories(TestRenameFile::SourceFolder());
    for (int source = 1; source <= 25; ++source) {
        // One source is left out, and the copying must carry on past it to the later ones.
        if (source == 3) continue;
        (void)Files::WriteAtomic(TestRenameFile::SourceFolder() / (std::to_string(source) + ".png"),
                                 std::to_string(source));
    }
    TestRenameFile::Rename();
    const auto copied = [](int destination) {
        return Files::Read(TestRenameFile::DestinationFolder() / (std::to_string(destination) + ".png"));
    };
    // Each picture contains its own number as text, so a copy tells where it came from. Source 8
    // goes to two destinations, 22 and 23.
    EXPECT_EQ(copied(22), "8");
    EXPECT_EQ(copied(23), "8");
    EXPECT_EQ(copied(1), "2");
    EXPECT_EQ(copied(25), "1");
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Puts a curve file where the Read button looks for it. The folder is made first, since a stream
// does not create one, and the file is closed when the statement ends.
void WriteCurves(const std::string& clip, const std::string& text) {
    std::filesystem::create_directories(FishAnimation::GetFileFolderPath("Fish_01_01_01"));
    std::ofstream(FishAnimation::GetFilePath("Fish_01_01_01", clip)) << text;
}

// Curve files under the data folder become the fish's clips; a file that begins without a header gives an
// empty clip, and a header of two fields animates the fish itself.
TEST(TestScenes, CurveFilesBecomeTheClipsOfTheFish) {
    Pilot pilot({.game = {.firstScene = "TestFishAnimate"}});
    pilot.Wait(0.5f);
    // A header gives the number of a property, and the lines below it are time and value. Here
    // property 4, the local x, goes from 0 to 2 in one second, and property 5, the local y, from 1
    // to 3 in two.
    WriteCurves("ani_swim", "N,4\n0,0\n1,2\nN,5\n0,1\n2,3\n");
    WriteCurves("ani_jump", "0,0\n");
    WriteCurves("ani_splash", "N,0\n0,0\n0.5,0.7\nN,3\n0,1\n");
    WriteCurves("ani_scamper", "N,12\n0,0\n");  // no such property: an empty clip
    // The files must all be written before this tap, which turns them into clips.
    pilot.Tap("Read");
    const Ref<Animation> animation = Scene::Find("Fish_01_01_01")->GetComponent<Animation>();
    // The clips do not bear the names of their files: ani_scamper, for example, becomes Scamp.
    // Even a file without usable curves must give a clip.
    for (const char* name : {"Swim", "Jump", "Splash", "Scamp"})
        EXPECT_TRUE(animation->HasClip(name)) << name;
    // At one second x has reached its last key, 2, and y is halfway between 1 and 3, also 2.
    animation->Sample("Swim", 1);
    const Vec3 position = Scene::Find("Fish_01_01_01")->LocalPosition();
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, 2);
    // Looks up the number that a header would use for a property; an unknown name gives an empty
    // text.
    EXPECT_EQ(FishAnimation::GetCryptProperty("m_LocalScale.y", true), "8");
    EXPECT_EQ(FishAnimation::GetCryptProperty("m_Nothing", true), "");
}

}  // namespace
}  // namespace nv
