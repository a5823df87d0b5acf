/*
 * Plays small clips on a two-node tree and compares the arm's x and the raised events with values
 * worked out by hand. The fixture gives each test a fresh root carrying the Animation, a child
 * called "arm" that the curves find by path, and a list that collects event names. RunFrames moves
 * time on; sixty frames make one second, so "slide" at speed 1 moves the arm one unit a frame. The
 * last two tests need no nodes and look at the parsed clip or at the error that parsing throws.
 */
#include <gmock/gmock.h>

#include "engine/render/Animation.h"
#include "engine/scene/Element.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "support/Frames.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ClipPtr Clip(std::string_view xml) {
    return AnimationClip::Parse(Element::Parse(xml, "clip.xml"));
}

class AnimationTest : public testing::Test {
protected:
    // The body relies on members set up in declaration order: root, then arm, then the Animation
    // added to the root.
    AnimationTest() {
        m_animation->AddClip(Clip(R"(<Clip name="slide">
            <Curve path="arm" property="x" keys="0: 0, 1: 60"/>
            <Event time="0" name="begin"/> <Event time="0.51" name="middle"/> <Event time="1" name="end"/></Clip>)"));
        // With its only key at 0, this clip has no span between keys to play over, so it states
        // its length.
        m_animation->AddClip(Clip(
            R"(<Clip name="hold" wrap="Loop" length="1"><Curve path="arm" property="x" keys="0: -100"/></Clip>)"));
        m_animation->onEvent.Add([this](const std::string& name) { m_events.push_back(name); });
    }

    float X() const { return m_arm->LocalPosition().x; }

    Ref<Node> m_root = Node::Create("root");
    Ref<Node> m_arm = Node::Create("arm", m_root);
    Ref<Animation> m_animation = m_root->AddComponent<Animation>();
    std::vector<std::string> m_events;
};

TEST_F(AnimationTest, PlaysOnceToTheExactEndAndBackAgain) {
    m_animation->Play("slide");
    RunFrames(59);
    EXPECT_TRUE(m_animation->IsPlaying("slide"));
    RunFrames(1);
    EXPECT_FALSE(m_animation->IsPlaying());
    EXPECT_EQ(X(), 60);

    // Speed -2 starts from the end and covers two units a frame: ten frames give 60 - 20 = 40, and
    // thirty reach 0.
    m_animation->State("slide").speed = -2;
    m_animation->Play("slide");
    RunFrames(10);
    EXPECT_NEAR(X(), 40, 0.01f);
    RunFrames(20);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(m_animation->IsPlaying());
    EXPECT_THAT(m_events, ElementsAre("begin", "middle", "end", "end", "middle", "begin"));
}

TEST_F(AnimationTest, WrapModesDecideWhatFollowsTheEnd) {
    // After 100 frames Loop is at 100 - 60 = 40 and has passed 0.51 twice. PingPong is on its way
    // back at 120 - 100 = 20, and the return pass adds no second "middle". ClampForever rests at
    // 60 but still counts as playing.
    const std::tuple<WrapMode, float, int> cases[] = {
        {WrapMode::Loop, 40, 2}, {WrapMode::PingPong, 20, 1}, {WrapMode::ClampForever, 60, 1}};
    for (const auto& [wrap, x, middles] : cases) {
        m_events.clear();
        m_animation->Stop();
        m_animation->State("slide").wrap = wrap;
        m_animation->Play("slide");
        RunFrames(100);
        EXPECT_NEAR(X(), x, 0.01f) << EnumName(wrap);
        EXPECT_EQ(std::ranges::count(m_events, "middle"), middles) << EnumName(wrap);
        EXPECT_TRUE(m_animation->IsPlaying("slide"));
    }
}

TEST_F(AnimationTest, CrossFadeBlendsAndAskingAgainRestartsNothing) {
    m_animation->Play("hold");
    RunFrames(1);
    for (int frame = 0; frame < 15; ++frame) {
        // Asked for on each frame of the fade; were "slide" to restart, it would not get to 15.
        m_animation->CrossFade("slide", 0.5f);
        RunFrames(1);
    }
    // Fifteen of the fade's thirty frames have passed, so both clips weigh a half: (-100 + 15) / 2
    // = -42.5.
    EXPECT_NEAR(X(), (-100 + 15) / 2.0f, 0.01f);
    RunFrames(20);
    EXPECT_NEAR(X(), 35, 0.01f);
    EXPECT_FALSE(m_animation->IsPlaying("hold"));
}

TEST_F(AnimationTest, ShowingAgainRestartsAndAnEventMayDestroyThePlayer) {
    m_animation->SetAutoPlay("slide");
    m_animation->Play();
    RunFrames(20);
    m_root->SetActive(false);
    m_root->SetActive(true);
    RunFrames(5);
    // Five frames since the root was shown again; without a restart x would be 25.
    EXPECT_NEAR(X(), 5, 0.01f);

    // The root owns the player that is raising the event, so playback must survive losing its own
    // node midway. The Ref then tests false.
    m_animation->onEvent.Add([this] { m_root->DestroyNow(); });
    RunFrames(60);
    EXPECT_FALSE(m_root);
}

TEST_F(AnimationTest, FadesPanelsAndColoursWidgets) {
    const Ref<Panel> panel = m_root->AddComponent<Panel>();
    const Ref<Widget> widget = m_arm->AddComponent<Widget>();
    m_animation->AddClip(Clip(R"(<Clip name="fade"><Curve property="alpha" keys="0: 0, 1: 1"/>
        <Curve path="arm" property="color" keys="0: #f00"/><Curve path="arm" property="alpha" keys="0: 1, 1: 0"/></Clip>)"));
    // Sample applies the pose at once, with no Play and no frames run. A curve without a path acts
    // on the Animation's own node.
    m_animation->Sample("fade", 0.25f);
    EXPECT_EQ(panel->Alpha(), 0.25f);
    EXPECT_EQ(widget->GetColor(), (Color{1, 0, 0, 0.75f}));
}

TEST(AnimationClip, ReadsEasesStepsAndColours) {
    const ClipPtr clip =
        Clip(R"(<Clip><Curve property="tint" keys="0: #000, 1: #fff InQuad, 2: 5 6 Step"/></Clip>)");
    // An ease shapes the stretch that leads to its key: halfway to the second key InQuad gives 0.5
    // * 0.5 = 0.25. Step holds the earlier value until its key's time, and components left out of
    // "5 6" read as 0.
    EXPECT_EQ(clip->curves[0].At(0.5f), Vec4(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(clip->curves[0].At(1.9f), Vec4(1));
    EXPECT_EQ(clip->curves[0].At(2), Vec4(5, 6, 0, 0));
}

TEST(AnimationClip, AFaultNamesItsPlaceAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Curve property="mood" keys="0: 1"/>)", "mood"},
        {R"(<Curve property="x" keys="0: 1, 1: far"/>)", "far"},
        {R"(<Curve property="x" keys="1: 1, 0: 2"/>)", "order"},
        {R"(<Curve property="x" key="0: 1"/>)", "\"key\""},
    };
    for (const auto& [curve, cause] : cases) {
        // The newline after the opening tag puts the curve on the second line, which the message
        // must name.
        EXPECT_THAT([&] { Clip(std::string("<Clip>\n") + curve + "</Clip>"); },
                    ThrowsMessage<TemplateError>(AllOf(HasSubstr("clip.xml:2"), HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace nv
