/*
 * Runs sixty fixed steps at each of several target rates and counts the frames that call the
 * drawing callback, the longest run of drawn ones and the game time that passed.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/scene/Frame.h"

namespace nv {
namespace {

struct Drawing {
    int rate;
    int drawnOfSixty;
    int mostInARow;
};

// A target rate draws its share of the frames evenly, and game time moves by the fixed step all the same.
TEST(FrameRate, TheTargetDrawsItsShareOfTheFramesEvenlyAndTheGameKeepsItsStep) {
    // At 45, three frames are drawn and one is skipped, hence 3 in a row; at 20, one in three is
    // drawn. Both 0 and 120 draw every frame.
    for (const Drawing expected : {Drawing{30, 30, 1}, Drawing{45, 45, 3}, Drawing{60, 60, 60},
                                   Drawing{0, 60, 60}, Drawing{120, 60, 60}, Drawing{20, 20, 1}}) {
        Frame::SetTargetFrameRate(expected.rate);
        const double start = Time::Exact();
        int drawn = 0, row = 0, mostInARow = 0;
        for (int i = 0; i < 60; ++i) {
            int draws = 0;
            Frame::Run(Time::kStep, [&] { ++draws; });
            EXPECT_EQ(draws, Frame::IsDrawn() ? 1 : 0);
            drawn += draws;
            row = draws ? row + 1 : 0;
            mostInARow = std::max(mostInARow, row);
        }
        EXPECT_EQ(drawn, expected.drawnOfSixty) << expected.rate;
        EXPECT_EQ(mostInARow, expected.mostInARow) << expected.rate;
        EXPECT_NEAR(Time::Exact() - start, 1, 1e-4) << expected.rate;
    }
    // The last case left the target at 20, so a 60 here can only come from Clear.
    Frame::Clear();
    EXPECT_EQ(Frame::TargetFrameRate(), 60) << "a new game draws every frame again";
}

}  // namespace
}  // namespace nv
