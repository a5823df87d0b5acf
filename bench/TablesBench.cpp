#include <benchmark/benchmark.h>

#include "game/foundation/tables/GameData.h"
#include "game/shell/resources/Lang.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/resources/OtherBundle.h"

namespace nv {
namespace {

// The two start-up steps, from the files on. Together they may take 100 ms.
void LoadTablesAndTexts(benchmark::State& state) {
    if (!Lang::Instance()) Node::Create("Lang")->AddComponent<Lang>();
    for (auto _ : state) {
        OtherBundle::TryFontData(LocalizationFish::LoadFont);
        OtherBundle::TryGameData(GameData::LoadData);
    }
    state.counters["fish"] = static_cast<double>(GameData::ListFish.size());
}
BENCHMARK(LoadTablesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
