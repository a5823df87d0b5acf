/*
 * Times parsing a JSON table of 1,000 rows by 60 columns and reading its cells by key as numbers;
 * the text is built once, before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Format.h"
#include "game/foundation/JSONObject.h"

namespace nv {
namespace {

// As wide as the fish table, and several times as long.
std::string LargeTable() {
    JSONObject rows = JSONObject::arr();
    for (int row = 0; row < 1000; ++row) {
        JSONObject columns;
        columns.SetField("t0", Format("Fish_{0:0000}", row));
        // Eighths are exact in binary: row 2, column 3 gives 2.375.
        for (int column = 1; column < 60; ++column)
            columns.SetField(Format("t{0}", column), row + column / 8.0);
        rows.Add(std::move(columns));
    }
    return rows.ToString();
}

void JsonReadEveryCell(benchmark::State& state) {
    const std::string text = LargeTable();
    for (auto _ : state) {
        const JSONObject table(text);
        for (const JSONObject& row : table.list()) {
            // Without DoNotOptimize the compiler could drop reads whose results go unused.
            for (const std::string& key : row.keys()) benchmark::DoNotOptimize(row[key].f());
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonReadEveryCell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
