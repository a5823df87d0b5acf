// One frame of the aquarium with 20 fish, up to where the graphics driver takes over. The budget is 1.5 ms.

#include <benchmark/benchmark.h>

#include "engine/render/FrameCollector.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"

namespace nv {
namespace {

void AquariumFrame(benchmark::State& state) {
    Pilot pilot({.save = PreparedSave::Named("level7")});
    pilot.Run("await bottomRight/aquarium\nstock 20\ntap bottomRight/aquarium\nawait sellAll\nwait 1");

    FrameCollector collector;
    for (auto _ : state) Frame::Run(Time::kStep, [&] { collector.Collect(); });
    state.counters["draws"] = collector.DrawCalls();
}

BENCHMARK(AquariumFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

}  // namespace nv
