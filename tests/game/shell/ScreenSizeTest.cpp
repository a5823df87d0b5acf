#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// The interface's size in units: 640 wide on screens taller than 2:3, whose height is rounded to a whole unit
// first, so that the width can come out a unit over; 960 high on the others.
TEST(ScreenSize, IsTheInterfaceRootsActiveHeightAndTheWidthThatGoesWithIt) {
    const struct {
        int width, height, unitsWide, unitsHigh;
    } cases[] = {{720, 1280, 641, 1138},
                 {1080, 1920, 641, 1138},
                 {640, 1136, 640, 1136},
                 {640, 960, 640, 960},
                 {768, 1024, 720, 960}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        Screen::SetSize(each.width, each.height);
        EXPECT_EQ(PreStart::ScreenWidth(), each.unitsWide);
        EXPECT_EQ(PreStart::ScreenHeight(), each.unitsHigh);
    }
}

}  // namespace
}  // namespace nv
