/*
 * Runs the timer classes and the transition helpers frame by frame and checks when their callbacks
 * fire. Drive serves the clocks that need an explicit Update, while the component timer is updated
 * by the frames themselves. The frame counts leave a margin around the set durations, so a change
 * of either needs the other checked.
 */
#include <gmock/gmock.h>

#include "game/foundation/WexoUtil.h"
#include "game/foundation/timers/LoopAnimation.h"
#include "game/foundation/timers/MyTimerManager.h"
#include "game/foundation/timers/TTimerManager.h"
#include "game/foundation/timers/TimeAnimation.h"
#include "support/Frames.h"

namespace nv {
namespace {

void Drive(auto& clock, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The frame runs first, so that Update sees the time of the new frame.
        Frame::Run();
        clock.Update();
    }
}

TEST(Timers, ANamedTimerRepeatsUntilItIsReleasedEvenByItself) {
    MyTimerManager timers;
    int timeOuts = 0;
    // Names ignore case: the later "A" does not replace this timer, and releasing "A" ends it. The
    // release comes from inside its own callback, which must survive it. A duration of 0 never
    // fires.
    timers.CreateTimer("a", 0.49f, [&] {
        if (++timeOuts == 3) timers.ReleaseTimer("A", {});
    });
    timers.CreateTimer("A", 0.1f, [] { FAIL(); });
    timers.CreateTimer("never", 0, [] { FAIL(); });
    Drive(timers, 30);
    EXPECT_EQ(timeOuts, 0);
    Drive(timers, 30);
    EXPECT_EQ(timeOuts, 3);
}

TEST(Timers, ANumberedTimerUpdatesUntilItEndsOnce) {
    const Ref<TTimerManager> timers = Node::Create("timers")->AddComponent<TTimerManager>();
    std::string calls;
    timers->AddTimer(1, 9, [] { FAIL(); });
    timers->StartTimer(1);
    // Adding the number again replaces the nine-second timer, and the new one runs without another
    // StartTimer. It updates three times, ends once and is silent for the remaining frames.
    timers->AddTimer(1, 0.06f, [&] { calls += 'E'; }, [&] { calls += 'u'; });
    RunFrames(10);
    EXPECT_EQ(calls, "uuuE");
}

TEST(Timers, AReversedTransitionTakesOnlyTheTimeAlreadyRun) {
    using enum TimeAnimation::Ani;
    // The transition has to advance even with game time standing still.
    Time::SetScale(0);
    std::vector<TimeAnimation::Ani> phases;
    TimeAnimation fade(0.5f, [&](float, TimeAnimation::Ani phase) {
        if (phase != Moving) phases.push_back(phase);
    });
    fade.Show(true);
    Drive(fade, 15);
    // About half of the show has run, so hiding takes as many frames as that and not the full half
    // second. The interrupted show still reports EndShow before BeginHide.
    fade.Show(false);
    Drive(fade, 14);
    EXPECT_FALSE(fade.IsHideComplete());
    Drive(fade, 2);
    EXPECT_TRUE(fade.IsHideComplete());
    EXPECT_THAT(phases, testing::ElementsAre(BeginShow, EndShow, BeginHide, EndHide));
}

TEST(Timers, ALoopGoesUpAndDownAndKeepsItsPlaceWhileStopped) {
    // Going up takes 60 frames, here split by 100 stopped ones that do not count. Another 60 lead
    // back to 0, and only that return counts as a loop.
    LoopAnimation bob(0.99f);
    int loops = 0;
    bob.SetAni({}, [&] { ++loops; });
    bob.Play();
    Drive(bob, 30);
    bob.Stop();
    Drive(bob, 100);
    bob.Play();
    Drive(bob, 30);
    EXPECT_EQ(bob.Value(), 1);
    Drive(bob, 60);
    EXPECT_EQ(bob.Value(), 0);
    EXPECT_EQ(loops, 1);
}

TEST(Timers, ACounterFiresInTheFrameAfterItRanOut) {
    // These variables carry the count from one call to the next and are refilled when it runs out,
    // which is why the pattern repeats.
    int frame = 1;
    float timer = 0.02f;
    std::string byFrame, byTime;
    for (int i = 0; i < 6; ++i) {
        Frame::Run();
        WexoUtil::FrameUtil(frame, 1, [&] { byFrame += 's'; }, [&] { byFrame += 'O'; });
        WexoUtil::TimerUtil(timer, 0.02f, [&] { byTime += 's'; }, [&] { byTime += 'O'; });
    }
    EXPECT_EQ(byFrame, "ssOssO");
    EXPECT_EQ(byTime, "ssOssO");
}

}  // namespace
}  // namespace nv
