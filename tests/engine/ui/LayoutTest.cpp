/*
 * Builds small trees from markup on a stage and checks the positions that come out, in UI units
 * with y pointing up. The scroll tests share one list and drive it by press, drag and release,
 * then run frames so that its motion settles before they read it. List and bar are checked both
 * ways: moving one has to move the other.
 */
#include <gmock/gmock.h>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/UiStage.h"

namespace nv {
namespace {

// Ten rows of 100 behind a window of 400.
std::string List() {
    std::string rows;
    for (int i = 0; i < 10; ++i)
        rows += "<Widget name='row" + std::to_string(i) + "' size='300 100'><Button/></Widget>";
    // The first row's centre is the list's origin, so the list rests at y = 200 - 50 = 150, and at
    // 150 + (1000 - 400) = 750 when scrolled to its end.
    return R"(<ScrollView name="list" clip="300 400" scrollBar="../bar"><Grid name="grid" columns="1">)" +
           rows +
           R"(</Grid></ScrollView>
              <Widget name="bar" size="10 400" pos="200 0"><ScrollBar/><Widget name="thumb" width="10"/></Widget>)";
}

TEST(UiRoot, FitsTheWidthOfTallScreensAndTheHeightOfOthers) {
    UiStage stage(R"(<Anchor name="corner" side="TopRight" offset="-20 -10"/>)", 768, 1024);
    EXPECT_NEAR(UiRoot::ScreenSize().y, 960, 0.01f);
    // The height is held at 960 here, so the width is 960 * 768 / 1024 = 720 and the corner sits
    // at 360 - 20.
    EXPECT_NEAR(stage["corner"]->LocalPosition().x, 340, 0.01f);
    EXPECT_NEAR(stage["corner"]->Position().y, 1001 - 10 / 480.f, 0.001f);
    Screen::SetSize(1080, 2160);
    EXPECT_EQ(UiRoot::ScreenSize(), Vec2(640, 1280));
}

TEST(Arrangement, PlacesActiveChildren) {
    UiStage stage(R"(
        <Grid name="grid" cell="100 50" columns="2" sorted="true">
            <Node name="2_a"/><Node name="0_z" active="false"/><Node name="1_b"/><Node name="0_c"/>
        </Grid>
        <Table name="table" gap="10" pivot="Center">
            <Widget name="icon" size="40"/><Widget name="price" size="100 20" pivot="Left"/>
        </Table>)");
    // Sorted by name and without the inactive node, the order is 0_c, 1_b, 2_a.
    EXPECT_EQ(stage["1_b"]->LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(stage["2_a"]->LocalPosition(), Vec3(0, -50, 0));
    // The line is 40 + 10 + 100 = 150 wide and centred, so it starts at -75. The price is placed
    // by its left edge: -75 + 40 + 10 = -25.
    EXPECT_EQ(stage["icon"]->LocalPosition(), Vec3(-55, 0, 0));
    EXPECT_EQ(stage["price"]->LocalPosition(), Vec3(-25, 0, 0));
}

TEST(ScrollView, CoastsAfterADragThatIsNoTap) {
    UiStage stage(List());
    ScrollView& list = stage.Get<ScrollView>("list");
    int taps = 0;
    int stops = 0;
    stage.Get<Button>("row1").onClick.Add([&] { ++taps; });
    list.onStopped.Add([&] { ++stops; });
    EXPECT_EQ(stage["list"]->LocalPosition().y, 150);
    // Row 1 spans 0 to 100 at rest, so this tap is the one click counted; the drag from the same
    // point must add none.
    stage.Tap({0, 50});

    stage.Press({0, 50});
    stage.Drag({0, 100}, 10);
    EXPECT_NEAR(stage["list"]->LocalPosition().y, 250, 0.5f);
    stage.Release();
    RunSeconds(3);
    EXPECT_GT(stage["list"]->LocalPosition().y, 350);
    EXPECT_NEAR(stage["list"]->LocalPosition().y + list.ClipOffset().y, 0, 0.01f);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stops, 1);
}

TEST(ScrollView, SpringsBackAndKeepsItsBarInStep) {
    UiStage stage(List());
    ScrollBar& bar = stage.Get<ScrollBar>("bar");
    EXPECT_FLOAT_EQ(bar.BarSize(), 0.4f);
    stage.Press({0, 0});
    stage.Drag({0, -160}, 8);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_LT(bar.BarSize(), 0.35f);
    stage.Release();
    RunSeconds(2);
    EXPECT_NEAR(stage["list"]->LocalPosition().y, 150, 0.01f);

    bar.SetValue(1);
    RunFrames(1);
    EXPECT_NEAR(stage["list"]->LocalPosition().y, 750, 0.01f);
    EXPECT_EQ(bar.Value(), 1);

    stage.Get<ScrollView>("list").SpringTo({0, 450, 0});
    RunSeconds(2);
    EXPECT_EQ(stage["list"]->LocalPosition().y, 450);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.001f);
}

}  // namespace
}  // namespace nv
