/*
 * Checks which node a point on the screen finds, and what the controls make of presses, drags and
 * typed text there. Points are given in UI units from the middle of the screen and turned into
 * pixels before they reach the input. The hit tests ask for the node directly, while the control
 * tests go through the stage's gestures and read the events or values that result.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/UiStage.h"

namespace nv {
namespace {

using testing::ElementsAre;

// Gives an empty string when nothing is hit, so a miss can be compared like any name.
std::string NameAt(Vec2 units) {
    const Ref<Node> node = HitTest(UiStage::ToScreen(units));
    return node ? node->Name() : "";
}

TEST(HitTest, FindsWhatLooksTopmost) {
    // Each area reaches half its size from the middle: 50 for the clip, 75 for child, 100 for
    // raised, 150 for second and 200 for first. The points below step outwards past one edge at a
    // time, so each shows what lies next beneath. Of the two siblings at equal depth, the later
    // one wins.
    UiStage stage(R"(
        <Panel name="popup" depth="5" clip="100 100" scale="1 1 0"><HitArea name="clipped" size="400"/></Panel>
        <Panel name="hud" depth="1">
            <Widget name="raised" size="200" depth="1"><HitArea name="child" size="150"/><HitArea/></Widget>
            <HitArea name="first" size="400"/>
            <HitArea name="second" size="300"/>
        </Panel>
        <SphereCollider name="ball" pos="0 400 500" radius="50"/>)");
    EXPECT_EQ(NameAt({0, 0}), "clipped");
    EXPECT_EQ(NameAt({60, 0}), "child");
    EXPECT_EQ(NameAt({90, 0}), "raised");
    EXPECT_EQ(NameAt({140, 0}), "second");
    EXPECT_EQ(NameAt({190, 0}), "first");
    EXPECT_EQ(NameAt({210, 0}), "");
    EXPECT_EQ(NameAt({0, 400}), "ball");
    // The rectangle is cut to the clip: 100 units at 1.125 pixels each, not the area's 400.
    EXPECT_NEAR(ScreenRect(*stage["clipped"])->width, 112.5f, 0.1f);

    // A panel faded out entirely neither catches taps nor has a rectangle on the screen.
    stage.Get<Panel>("popup").SetAlpha(0);
    EXPECT_EQ(NameAt({0, 0}), "child");
    EXPECT_FALSE(ScreenRect(*stage["clipped"]));
    stage["hud"]->SetLocalZ(8000);
    EXPECT_EQ(NameAt({0, 0}), "");
}

// A popup shrunk to fit a squat screen still veils the whole screen, and swallows a tap at its very edge.
TEST(HitTest, WhatStretchesOverTheScreenCoversItUnderAScaledParent) {
    UiStage stage(R"(
        <Panel name="popup" depth="5" scale="0.9">
            <Solid name="veil" stretch="Screen"><HitArea/></Solid>
            <HitArea name="collider" stretch="Height" size="100 0"/>
        </Panel>
        <HitArea name="below" size="4000"/>)",
                  768, 1024);
    // The screen is 720 by 960 units, so this is (357, 477). At the parent's scale of 0.9 alone
    // the veil would end at 324, and the point would find "below".
    const Vec2 edge = UiRoot::ScreenSize() / 2.f - Vec2(3);
    EXPECT_EQ(NameAt(edge), "veil");
    EXPECT_EQ(NameAt(-edge), "veil");
    EXPECT_NEAR(ScreenRect(*stage["veil"])->width, 768, 1);
    EXPECT_NEAR(ScreenRect(*stage["collider"])->height, 1024, 1);
    // Only the stretched side makes up for the parent's scale; the width stays 100 * 0.9.
    EXPECT_NEAR(ScreenRect(*stage["collider"])->width, 90 * UiRoot::PixelsPerUnit(), 1);
}

TEST(Pointer, TellsTapsFromDrags) {
    UiStage stage(R"(<HitArea name="pad" size="100"/>)");
    HitArea& pad = stage.Get<HitArea>("pad");
    std::vector<std::string> heard;
    pad.onPress.Add([&](bool down) {
        heard.push_back(down ? "down" : Pointer::ReleasedOver() ? "up" : "up outside");
    });
    pad.onClick.Add([&] { heard.push_back("click"); });
    pad.onDoubleClick.Add([&] { heard.push_back("double"); });
    pad.onDragStart.Add([&] { heard.push_back("start"); });
    pad.onDrag.Add([&](Vec2 delta) { heard.push_back(std::to_string(RoundToInt(delta.y))); });
    pad.onDragEnd.Add([&] { heard.push_back("end"); });

    stage.Tap({0, 0});
    stage.Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click", "down", "up", "click", "double"));

    heard.clear();
    stage.Press({0, 0});
    // This move raises no drag of its own: the first drag reported covers the whole way from the
    // press. Deltas are in pixels, so 80 units come as 90 and 8 as 9.
    Input::PushMove(UiStage::ToScreen({0, 30}));
    stage.Drag({0, 80});
    stage.Drag({0, 8});
    stage.Release();
    // The finger ends 88 units up, past the pad's edge at 50, so there is no click. The drag ends
    // before the release is told.
    EXPECT_THAT(heard, ElementsAre("down", "start", "90", "9", "end", "up outside"));

    heard.clear();
    stage.Press({0, 0});
    // An area disabled while held still hears its release, but as one outside it, though the
    // finger never moved.
    pad.SetEnabled(false);
    stage.Release();
    EXPECT_THAT(heard, ElementsAre("down", "up outside"));
}

TEST(Button, SwallowsTapsWhileDisabledAndMayDestroyItself) {
    UiStage stage(
        R"(<HitArea name="under" size="300"/><Button name="ok"><Sprite name="bg" sprite="buttonGold"/></Button>)");
    int clicks = 0;
    // Fails the test if any tap falls through the button, disabled or not.
    stage.Get<HitArea>("under").onClick.Add([&] { ADD_FAILURE(); });
    Button& button = stage.Get<Button>("ok");
    button.onClick.Add([&] {
        ++clicks;
        // Destroying the node comes last in the handler, and the check after the tap reads only
        // the counter, not the button.
        stage["ok"]->DestroyNow();
    });
    button.SetEnabled(false);
    stage.Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(stage.Get<Widget>("bg").IsGrey());

    button.SetEnabled(true);
    EXPECT_FALSE(stage.Get<Widget>("bg").IsGrey());
    stage.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(Toggle, KeepsOneOfAGroupOn) {
    UiStage stage(R"(
        <Widget name="a" size="50"><Toggle group="tabs" on="true"/><Node name="whenOn"/></Widget>
        <Widget name="b" size="50" pos="100 0"><Toggle group="tabs"/></Widget>)");
    stage.Tap({100, 0});
    // A second tap on the toggle that is on must not turn it off, or the group would have none.
    stage.Tap({100, 0});
    EXPECT_TRUE(stage.Get<Toggle>("b").IsOn());
    EXPECT_FALSE(stage.Get<Toggle>("a").IsOn());
    EXPECT_FALSE(stage["whenOn"]->IsActive());
}

TEST(Slider, FollowsTheFinger) {
    UiStage stage(
        R"(<Slider name="volume"><Sprite name="fill" sprite="white" size="200 20"/><Node name="thumb"/></Slider>)");
    stage.Press({50, 0});
    // The track runs from -100 to 100, so 50 gives (50 + 100) / 200.
    EXPECT_NEAR(stage.Get<Slider>("volume").Value(), 0.75f, 0.001f);
    // Takes the finger to -250, far beyond the track: value and thumb stop at its left end.
    stage.Drag({-300, 100});
    stage.Release();
    EXPECT_EQ(stage.Get<ImageWidget>("fill").FillAmount(), 0);
    EXPECT_EQ(stage["thumb"]->LocalPosition().x, -100);
}

TEST(TextInput, EditsByCharacterAndShowsTheComposition) {
    UiStage stage(
        R"(<Widget name="field" size="200 50"><TextInput limit="5"/><Label name="text"/></Widget>)");
    TextInput& field = stage.Get<TextInput>("field");
    stage.Tap({0, 0});
    EXPECT_TRUE(Input::IsTextInputRequested());
    Input::PushText("[b]");
    Input::PushComposition("yu");
    RunFrames(2);
    // The composition is shown after the value before it is committed, and the typed brackets stay
    // text instead of acting as markup.
    EXPECT_EQ(stage.Get<Label>("text").PlainText(), "[b]yu");

    // Three characters are in already, so the limit of 5 lets in two of these. Backspace then
    // takes off one whole character, not one byte of its UTF-8.
    Input::PushText("鱼儿们");
    Input::PushKey(Input::Key::Backspace);
    RunFrames(2);
    EXPECT_EQ(field.Value(), "[b]鱼");
    stage.Tap({0, 300});
    EXPECT_FALSE(Input::IsTextInputRequested());
}

}  // namespace
}  // namespace nv
