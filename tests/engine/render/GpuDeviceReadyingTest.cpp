// What a new player's first place waits for while the window's device readies the ways of drawing: its own
// ways, never the rest, whatever the readying programs do. Shell scripts stand in for the programs.

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/ReadierProcess.h"
#include "engine/host/Window.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GpuDevice.h"
#include "engine/render/gl/GpuState.h"

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

// Nothing that a test compiles stays for the next: each way is compiled afresh, as on a new player's machine.
struct CacheOff {
    CacheOff() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }
    ~CacheOff() { unsetenv("MESA_SHADER_CACHE_DISABLE"); }
};

// Draws frames until `done` or two minutes have passed; false in the second case.
template <typename Done>
bool DrawUntil(GpuDevice& device, Done done) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::minutes(2);
    while (!done()) {
        if (Clock::now() > giveUp) return false;
        device.DrawFrame({});
    }
    return true;
}

TEST(GpuDeviceReadyingTest, ANewPlayersFirstPlaceWaitsOnlyForItsOwnWays) {
    std::size_t ofTheFirstPlace = 0;
    const std::vector<GpuState> list = GpuState::ListOfTheGame(&ofTheFirstPlace);
    ASSERT_LT(ofTheFirstPlace, list.size());
    std::string firstPlace;
    for (std::size_t i = 0; i < ofTheFirstPlace; ++i) firstPlace += "echo '" + list[i].ToText() + "'; ";
    struct Case {
        const char* what;
        std::vector<std::string> script;
    };
    const Case cases[] = {
        // Each aborts as it starts: as though none had started.
        {"programs that die as they start", {"kill -ABRT $$", "kill -ABRT $$"}},
        // The one program gives the first place's ways and works on at the rest.
        {"a program still working on the rest", {firstPlace + "while :; do :; done"}},
    };
    const CacheOff off;
    // Its context, in which the device under test draws; it readies nothing itself.
    const Window window({.width = 64, .height = 64, .offscreen = true});
    for (const Case& each : cases) {
        GpuDevice device({64, 64}, false, {},
                         [&](std::vector<GpuState> ways, bool) -> std::unique_ptr<GpuReadier> {
                             std::vector<std::vector<std::string>> commands;
                             for (const std::string& script : each.script)
                                 commands.push_back({"/bin/sh", "-c", script});
                             return ReadierProcess::Start(commands, ways);
                         });
        device.PrepareForPlay();
        ASSERT_TRUE(DrawUntil(device, [] { return !Shader::IsPreparing(); })) << each.what;
        // The first place may come: the rest are still to be readied.
        EXPECT_TRUE(Shader::HoldsWaysBack()) << each.what;
        // Wanted, as by a change of scene, they are readied too.
        Shader::WantEveryWay();
        ASSERT_TRUE(DrawUntil(device, [&] { return !device.IsPreparing(); })) << each.what;
        EXPECT_FALSE(Shader::IsPreparing()) << each.what;
        EXPECT_FALSE(Shader::HoldsWaysBack()) << each.what;
    }
}

}  // namespace
}  // namespace nv
