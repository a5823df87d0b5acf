/*
 * Queues a whole drag before any frame runs, then checks frame by frame what the pointer reports.
 */
#include <gtest/gtest.h>

#include "engine/host/Input.h"
#include "support/Frames.h"

namespace nv {
namespace {

TEST(Input, MotionMergesButAPressAndItsReleaseGetAFrameEach) {
    Input::PushPress({10, 10});
    Input::PushMove({15, 10});
    Input::PushMove({40, 30});
    Input::PushRelease({40, 30});
    RunFrames(1);
    EXPECT_TRUE(Input::Pointer().pressed && Input::Pointer().down);
    RunFrames(1);
    EXPECT_TRUE(Input::Pointer().released);
    // Both moves count here, measured from the press: 40 - 10 and 30 - 10.
    EXPECT_EQ(Input::Pointer().delta, Vec2(30, 20));
    RunFrames(1);
    // A release lasts one frame.
    EXPECT_FALSE(Input::Pointer().released);
}

}  // namespace
}  // namespace nv
