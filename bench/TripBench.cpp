// What a player meets over a whole sitting: the start, the worst frame, and the memory.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "WholeGame.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/FrameCollector.h"
#include "engine/scene/Scene.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {
namespace {

using WholeGame::Game;

// "VmRSS:" is what is resident now, and "VmHWM:" the most that ever was.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Includes the writing of the prepared save, which is what loads the tables here.
void Boot(benchmark::State& state) {
    for (auto _ : state) state.counters["boot_ms"] = WholeGame::Milliseconds([] { Game().Run("home"); });
}
BENCHMARK(Boot)->Unit(benchmark::kMillisecond)->Iterations(1);

void WorstFrameOfATrip(benchmark::State& state) {
    Game().Run("home");
    FrameCollector collector;
    double worst = 0;
    Game().runFrame = [&] {
        const double time =
            WholeGame::Milliseconds([&] { Frame::Run(Time::kStep, [&] { collector.Collect(); }); });
        if (View_Loading::Run() || time <= worst) return;
        worst = time;
        state.SetLabel(fmt::format("frame {} in {}", Time::FrameCount(), Scene::Name()));
    };
    for (auto _ : state) WholeGame::MakeTrip();
    Game().runFrame = [] { Frame::Run(); };
    state.counters["hitch_ms"] = worst;
}
BENCHMARK(WorstFrameOfATrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// The worst drawn frame outside loading screens, on the wall clock, as the player waits for it: the first
// frames of a scene and of a window are where pictures are decoded and uploaded.
void WorstDrawnFrameOfATrip(benchmark::State& state) {
    Pilot& pilot = Game();
    pilot.Run("home");
    Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true, .asInPlay = true});
    double worst = 0;
    pilot.runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        Frame::Run();
        window.DrawFrame();
        const double time =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (View_Loading::Run() || time <= worst) return;
        worst = time;
        state.SetLabel(fmt::format("frame {} in {}", Time::FrameCount(), Scene::Name()));
    };
    for (auto _ : state) WholeGame::MakeTrip();
    pilot.runFrame = [] { Frame::Run(); };
    state.counters["draw_hitch_ms"] = worst;
}
BENCHMARK(WorstDrawnFrameOfATrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// Drawing two frames a second is enough to load every picture that stays on the screen.
void MemoryOfATrip(benchmark::State& state) {
    constexpr int kDrawEveryFrames = 30;
    Pilot& pilot = Game();
    Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true, .asInPlay = true});
    pilot.runFrame = [&] {
        Frame::Run();
        if (Time::FrameCount() % kDrawEveryFrames == 0) window.DrawFrame();
    };
    for (auto _ : state) WholeGame::MakeTrip();
    pilot.runFrame = [] { Frame::Run(); };
    state.counters["memory_mb"] = Megabytes("VmHWM:");
}
BENCHMARK(MemoryOfATrip)->Unit(benchmark::kMillisecond)->Iterations(1);

double MegabytesAfter(int catches) {
    for (int i = 0; i < catches; ++i) Game().Run("skip 7200\nfish 1");
    return Megabytes("VmRSS:");
}

void MemoryFromCatch50To500(benchmark::State& state) {
    Game().Run("gofishing");
    for (auto _ : state) {
        const double early = MegabytesAfter(50);
        state.counters["memory_growth_percent"] = 100 * (MegabytesAfter(450) / early - 1);
    }
}
BENCHMARK(MemoryFromCatch50To500)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace nv
