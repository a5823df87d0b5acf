// The start as a player meets it: from opening the window to home's first drawn frame, on the wall clock.

#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "WholeGame.h"
#include "engine/host/Window.h"
#include "engine/scene/Frame.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Frames come at most sixty a second, and a frame that is late runs without drawing, up to five in a row,
// as on a desktop. `start_first_frame_ms` is from the window's opening to the end of the first drawn frame,
// and `start_frame_gap_ms` the longest wait between two drawn frames after it, up to home's: while the driver
// compiles, it shows whether the start's screens still move. bench/run runs it with an empty shader cache
// and again with the one that run left.
void StartToHome(benchmark::State& state) {
    constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    constexpr int kMostSkippedFrames = 5;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Window window({.width = 640, .height = 1136, .offscreen = true, .asInPlay = true});
        Pilot& pilot = WholeGame::Game();
        Clock::time_point due = Clock::now();
        Clock::time_point lastDrawn = due;
        double longestGap = 0;
        double firstFrame = 0;
        double toHome = 0;
        int skipped = 0;
        pilot.runFrame = [&] {
            std::this_thread::sleep_until(due);
            const Clock::time_point now = Clock::now();
            due = std::max(due + kFrameTime, now - kMostSkippedFrames * kFrameTime);
            const bool late = now > due && skipped < kMostSkippedFrames;
            skipped = late ? skipped + 1 : 0;
            Frame::Run();
            if (late || toHome > 0) return;
            window.DrawFrame();
            const double gap = MillisecondsSince(std::exchange(lastDrawn, Clock::now()));
            if (firstFrame == 0) {
                firstFrame = MillisecondsSince(start);
            } else {
                longestGap = std::max(longestGap, gap);
            }
            if (UISceneManager::IsInMain()) toHome = MillisecondsSince(start);
        };
        pilot.Run("home");
        pilot.runFrame = [] { Frame::Run(); };
        state.counters["start_ms"] = toHome;
        state.counters["start_first_frame_ms"] = firstFrame;
        state.counters["start_frame_gap_ms"] = longestGap;
    }
}
BENCHMARK(StartToHome)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nv
