// What a player meets over a whole sitting: the start, the worst frame, and the memory.

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include "WholeGame.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/io/DiskWriter.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/Shader.h"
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

// Drawn frames on the wall clock, as the player waits for them: the first frames of a scene or a window are
// where its pictures are decoded and uploaded. The worst outside loading screens, once home has been drawn,
// goes to `hitchName`; `sceneShownName`, when there is one, takes the worst of the last frames of a loading
// screen, where the new window comes up under its full bar, and of the first second of the scene after it.
void MeasureDrawnFrames(benchmark::State& state, const char* hitchName, const char* sceneShownName) {
    constexpr std::size_t kLastLoadingFrames = 10;
    constexpr int kFirstSceneFrames = 60;
    constexpr std::size_t kWorstFramesShown = 8;
    Pilot& pilot = Game();
    Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true, .asInPlay = true});
    pilot.runFrame = [&] {
        Frame::Run();
        window.DrawFrame();
    };
    pilot.Run("home\nwait 1");
    double worst = 0;
    double worstShowingAScene = 0;
    std::deque<double> loadingFrames;
    int sceneFramesLeft = 0;
    // The worst frames outside loading screens, with the game's part of each: the rest is drawing.
    struct Worst {
        double time;
        double game;
        int frame;
        std::string scene;
    };
    std::vector<Worst> worstFrames;
    const auto since = [](auto start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    pilot.runFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        Frame::Run();
        const double game = since(start);
        window.DrawFrame();
        const double time = since(start);
        if (View_Loading::Run()) {
            loadingFrames.push_back(time);
            if (loadingFrames.size() > kLastLoadingFrames) loadingFrames.pop_front();
            return;
        }
        if (!loadingFrames.empty()) {
            worstShowingAScene = std::max(worstShowingAScene, std::ranges::max(loadingFrames));
            loadingFrames.clear();
            sceneFramesLeft = kFirstSceneFrames;
        }
        if (sceneFramesLeft > 0) {
            --sceneFramesLeft;
            worstShowingAScene = std::max(worstShowingAScene, time);
        }
        worstFrames.push_back({time, game, Time::FrameCount(), std::string(Scene::Name())});
        std::ranges::sort(worstFrames, std::greater{}, &Worst::time);
        if (worstFrames.size() > kWorstFramesShown) worstFrames.pop_back();
        if (time <= worst) return;
        worst = time;
        state.SetLabel(fmt::format("frame {} in {}", Time::FrameCount(), Scene::Name()));
    };
    for (auto _ : state) WholeGame::MakeTrip();
    pilot.runFrame = [] { Frame::Run(); };
    for (const Worst& frame : worstFrames) {
        fmt::print(stderr, "{}: frame {} in {}: {:.1f} ms, of which the game's {:.1f}\n", hitchName,
                   frame.frame, frame.scene, frame.time, frame.game);
    }
    state.counters[hitchName] = worst;
    if (sceneShownName) state.counters[sceneShownName] = worstShowingAScene;
}

void WorstDrawnFrameOfATrip(benchmark::State& state) {
    MeasureDrawnFrames(state, "draw_hitch_ms", "draw_scene_shown_ms");
}
BENCHMARK(WorstDrawnFrameOfATrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same trip with every flush and rename in the data folder made slower by the library that bench/run
// loads ahead of the C library (bench/shims/SlowDisk.cpp), which also names the folder the game is given.
void WorstDrawnFrameOfATripOnASlowDisk(benchmark::State& state) {
    if (!dlsym(RTLD_DEFAULT, "NuvifinSlowDiskMilliseconds") || !WholeGame::OnASlowDisk()) {
        return state.SkipWithError("run through bench/run, which loads the slow disk");
    }
    MeasureDrawnFrames(state, "draw_hitch_slow_disk_ms", nullptr);
}
BENCHMARK(WorstDrawnFrameOfATripOnASlowDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

// Drawing two frames a second is enough to load every picture that stays on the screen. The trip ends at home
// again, which comes from the water without a loading screen.
void MemoryOfATrip(benchmark::State& state) {
    constexpr int kDrawEveryFrames = 30;
    Pilot& pilot = Game();
    Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true, .asInPlay = true});
    pilot.runFrame = [&] {
        Frame::Run();
        // The start waits for the ways of drawing, which are readied in the frames drawn.
        if (Shader::IsPreparing() || Time::FrameCount() % kDrawEveryFrames == 0) window.DrawFrame();
    };
    for (auto _ : state) {
        WholeGame::MakeTrip();
        pilot.Run("back\nawait bottomRight/bag\nwait 4");
    }
    pilot.runFrame = [] { Frame::Run(); };
    state.counters["memory_mb"] = Megabytes("VmHWM:");
}
BENCHMARK(MemoryOfATrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// The catches come far faster than in play, and their saves queue up for the disk writer meanwhile: what is
// resident is counted once they are written.
double MegabytesAfter(int catches) {
    for (int i = 0; i < catches; ++i) Game().Run("skip 7200\nfish 1");
    DiskWriter::WaitForAll();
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
