#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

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

// The budget is 4 ms of the CPU column. What the disk adds is shown beside it.
void SaveLateGamePlayer(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const TestPlayer player(PreparedSave::Named("late"));
    FillTanks();

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) UserInfo::SaveNow();
    const double working = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double waiting = Milliseconds(std::chrono::steady_clock::now() - start).count() - working;
    state.counters["save_ms"] = {working, benchmark::Counter::kAvgIterations};
    state.counters["save_flush_ms"] = {waiting, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
