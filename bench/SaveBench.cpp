#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "game/aquarium/UserAquaData.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

// Every kind of tank at its largest, and full.
void FillTanks() {
    UserAquaData& tanks = UserInfo::AquaData();
    for (const Data_Aquarium* row : GameData::ListAquarium) {
        if (!tanks.IsUserInclude(row->m_strAquaID)) tanks.BuyAqua(row->m_strAquaID);
    }
    for (std::string tank : std::vector(tanks.GetUserAqua())) {
        while (GameData::dicAquarium.Contains(UserAquaData::GetNextAquaID(tank)))
            tank = tanks.IncreaseAquaSize(tank);
        while (!tanks.IsFullCurAqua(tank)) tanks.AddFish(tank, std::make_shared<FishingAquaFish>());
    }
}

// The game's own work on this thread, outside the kernel.
double UserMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec) / 1e3;
}

// The budget is 4 ms of the game's work. What the disk adds is shown beside it: the file system's work in the
// kernel (opening, renaming, flushing the parts) and the wait for the device.
void SaveLateGamePlayer(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const TestPlayer player(PreparedSave::Named("late"));
    FillTanks();

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = UserMilliseconds();
    for (auto _ : state) UserInfo::SaveNow();
    const double working = UserMilliseconds() - cpuStart;
    const double waiting = Milliseconds(std::chrono::steady_clock::now() - start).count() - working;
    state.counters["save_ms"] = {working, benchmark::Counter::kAvgIterations};
    state.counters["save_flush_ms"] = {waiting, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
