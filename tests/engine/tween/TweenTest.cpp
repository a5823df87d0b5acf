/*
 * Checks that tweens end on time and on exact values, and how they are replaced, killed, paused,
 * looped and awaited. The fixture gives each test a fresh node and a counter, whose action is
 * handed over as the completion callback, so m_calls tells whether an end was reported or silent.
 * Frames or seconds must be run for a tween to advance.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Widget.h"
#include "support/Frames.h"

namespace nv {
namespace {

class TweenTest : public testing::Test {
protected:
    // One test leaves game time stopped, which would freeze the tweens of the next.
    ~TweenTest() override {
        Time::SetScale(1);
        Frame::Clear();
    }

    Ref<Node> m_node = Node::Create("node");
    int m_calls = 0;
    Action m_count = [this] { ++m_calls; };
};

TEST_F(TweenTest, LandsExactlyAndOnTimeEvenWhileHidden) {
    m_node->SetLocalScale(0.85f);
    m_node->SetActive(false);
    const Tween tween = TweenScale(m_node, 1, 0.2f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(m_count);
    ShakePosition(m_node, 0.3f, 5);
    // The delay of 0.1 s and the 0.2 s of scaling make 18 frames, as does the shake's 0.3 s, so
    // frame 17 is the last one still playing.
    RunFrames(17);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NE(m_node->LocalPosition(), kZero);
    RunFrames(1);
    EXPECT_EQ(m_node->LocalScale(), kOne);
    EXPECT_EQ(m_node->LocalPosition(), kZero);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TweenTest, ALaterTweenTakesOverOnlyItsOwnProperty) {
    TweenAlpha(m_node, 0.5f, 1).OnComplete(m_count);
    TweenX(m_node, 10, 1);
    RunFrames(1);
    TweenAlpha(m_node, 0, 0.1f);
    TweenY(m_node, 20, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(m_node->GetComponent<Widget>()->Alpha(), 0);
    EXPECT_EQ(m_node->LocalPosition(), Vec3(10, 20, 0));
    // The count belongs to the first alpha tween: being taken over still reports its completion
    // once, unlike being killed.
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrOrphaned) {
    const Ref<Node> doomed = Node::Create("doomed");
    // The first step destroys the node that the second would move, so the sequence ends without
    // its callback.
    const Tween orphan = TweenSequence({TweenCall([=] { doomed->DestroyNow(); }), TweenX(doomed, 1, 0.1f)})
                             .OnComplete(m_count);
    TweenAlpha(m_node, 0, 0.1f).OnComplete(m_count);
    KillTweens(m_node);
    RunSeconds(1);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_EQ(m_calls, 0);
}

TEST_F(TweenTest, LoopsPausesAndStandsStillWithGameTime) {
    const Tween pulse = TweenSequence({TweenX(m_node, 10, 0.1f), TweenCall(m_count), TweenX(m_node, 0, 0.1f)})
                            .SetLoops(Tween::kForever);
    // A round takes 0.2 s and calls at its middle: at 0.1, 0.3 and 0.5 s, which makes three calls
    // and leaves x at 10.
    RunSeconds(0.5f);
    EXPECT_NEAR(m_node->LocalPosition().x, 10, 0.01f);
    pulse.Pause();
    RunSeconds(1);
    pulse.Resume();
    Time::SetScale(0);
    // Real time runs on at scale 0, and three passes lead from 0 to 5, back, and to 5 again.
    TweenY(m_node, 5, 0.1f).InRealTime().SetLoops(3, LoopMode::PingPong);
    RunSeconds(1);
    EXPECT_EQ(m_calls, 3);
    EXPECT_EQ(m_node->LocalPosition().y, 5);
    EXPECT_TRUE(IsTweening(m_node));
}

Routine CountUp(float* value, Action then) {
    co_await TweenValue(0, 7, 0.1f, [value](float now) { *value = now; });
    then();
}

TEST_F(TweenTest, CanBeAwaited) {
    float value = 0;
    StartFreeRoutine(CountUp(&value, m_count));
    RunFrames(5);
    EXPECT_EQ(m_calls, 0);
    RunFrames(2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(m_calls, 1);
}

TEST_F(TweenTest, ATemplateTweenPlaysBothWays) {
    const Ref<Node> node =
        Template::Parse(R"(<PositionTweener name="a" to="60 0" duration="0.5" enabled="false"/>)")
            .Instantiate();
    Tweener& tweener = *node->GetComponent<Tweener>();
    tweener.onFinished.Add(m_count);
    tweener.PlayForward();
    RunSeconds(0.5f);
    EXPECT_EQ(node->LocalPosition().x, 60);
    tweener.PlayReverse();
    RunSeconds(0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 30, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(node->LocalPosition().x, 0);
    EXPECT_EQ(m_calls, 2);
}

}  // namespace
}  // namespace nv
