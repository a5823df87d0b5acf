// A new player's first trip in a window that is played in: the first place, its first cast and catches, and
// the way home. Where no readying program can start (one core, the cache off), the window readies every way
// itself, and this shows whether any frame of the trip compiles one. Not in bench/run's list: run it as
//   taskset -c 0 env MESA_SHADER_CACHE_DIR=$(mktemp -d) build/benchmarks
//   --benchmark_filter=FirstTripOfANewPlayer

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/host/Window.h"
#include "engine/render/Shader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/shell/startup/View_Loading.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The frames of the trip are drawn one in `kDrawEvery` (the fight is long in frames, and each is slow to draw
// on one core), every frame of a loading screen and of a change of scene too. A frame that compiles a way is
// drawn all the same: the first drawn frame that meets a way compiles it. `first_trip_over_50` counts the
// drawn frames from the first place's first frame to the tap that leaves it, `first_trip_worst_ms` is the
// worst of them, `first_trip_way_home_ms` the wall time from that tap to home's button, and
// `first_trip_way_home_worst_ms` the worst frame meanwhile.
void FirstTripOfANewPlayer(benchmark::State& state) {
    constexpr int kDrawEvery = 10;
    constexpr double kSlowFrameMs = 50;
    for (auto _ : state) {
        Window window({.width = 540, .height = 960, .offscreen = true, .asInPlay = true});
        Pilot pilot({.diskKeepsUp = false});
        bool started = false;
        bool leaving = false;
        int slow = 0;
        double worst = 0;
        double worstOnTheWayHome = 0;
        std::string worstAt;
        pilot.runFrame = [&] {
            const Clock::time_point start = Clock::now();
            Frame::Run();
            if (!started) started = !Shader::IsPreparing() && Scene::Name() != "Boot";
            const bool drawn =
                !started || leaving || View_Loading::Run() || Time::FrameCount() % kDrawEvery == 0;
            if (!drawn) return;
            window.DrawFrame();
            const double time = MillisecondsSince(start);
            if (!started) return;
            if (leaving) {
                worstOnTheWayHome = std::max(worstOnTheWayHome, time);
                return;
            }
            if (time > kSlowFrameMs) ++slow;
            if (time <= worst) return;
            worst = time;
            worstAt = fmt::format("frame {} in {}", Time::FrameCount(), Scene::Name());
        };
        pilot.Run(
            "await ViewTiny_Quest\nwait 1\nback\nawait ViewTiny_TutComplete\nwait 1\n"
            "tap ViewTiny_TutComplete/**/sure\nwait 1\ntap ViewTiny_TutComplete/**/sure\n"
            "await overReel/text\nwait 0.5\ntap 320 450\nwait 1\nfish 1\nwait 1\nfish 4\nwait 1");
        leaving = true;
        const Clock::time_point tapped = Clock::now();
        pilot.Run("tap back\nawait goFishing");
        state.counters["first_trip_way_home_ms"] = MillisecondsSince(tapped);
        state.counters["first_trip_way_home_worst_ms"] = worstOnTheWayHome;
        pilot.Run("wait 2");
        pilot.runFrame = [] { Frame::Run(); };
        state.counters["first_trip_over_50"] = slow;
        state.counters["first_trip_worst_ms"] = worst;
        state.SetLabel(worstAt);
    }
}
BENCHMARK(FirstTripOfANewPlayer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nv
