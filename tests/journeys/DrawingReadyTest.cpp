// No frame of play waits for the driver to compile a way of drawing: a trip through home, its windows, the
// aquarium and the water draws only with ways that content/shaders/draws.txt lists and that were readied
// before the frame that drew them.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/host/Window.h"
#include "engine/render/Shader.h"
#include "engine/scene/Frame.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

TEST(DrawingReadyTest, ATripDrawsOnlyWithWaysReadiedBeforeItsFrames) {
    // Small, for speed: what the driver compiles does not depend on the size of the screen.
    Window window({.width = 160, .height = 284, .offscreen = true, .asInPlay = true});
    Pilot pilot({.save = PreparedSave::Named("rich")});
    // The start's own screens may draw before the ways they use are ready: the start waits behind them.
    // The others are kept in the order they were first drawn, which is the list's.
    std::vector<std::string> notReady;
    pilot.runFrame = [&] {
        const bool preparing = Shader::IsPreparing();
        Frame::Run();
        window.DrawFrame();
        for (std::string& line : window.TakeDrawsNotReady()) {
            if (!preparing && std::ranges::find(notReady, line) == notReady.end()) notReady.push_back(line);
        }
    };
    while (Shader::IsPreparing()) pilot.Step();
    pilot.Run("home\nwait 2");
    constexpr std::pair<const char*, const char*> kWindows[] = {
        {"tap bottomRight/bag", "back"},   {"tap bottomRight/handbook", "back"},
        {"tap toggle\ntap chest", "back"}, {"rewards wheel", "tap second/**/close"},
        {"tap recharge", "back"},          {"tap bottomRight/aquarium", "back"}};
    for (const auto& [open, close] : kWindows) pilot.Run(fmt::format("{}\nwait 4\n{}\nwait 4", open, close));
    pilot.Run("recover\nfish 2");
    pilot.runFrame = [] { Frame::Run(); };

    EXPECT_TRUE(notReady.empty()) << "drawn before they were ready; content/shaders/draws.txt wants:\n"
                                  << fmt::format("{}", fmt::join(notReady, "\n"));
}

}  // namespace
}  // namespace nv
