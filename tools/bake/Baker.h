#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Check.h"
#include "bake/Step.h"

namespace nv::bake {

struct BakeOptions {
    Path content{};
    Path out{};
    Path code{};   // tools/bake, where the steps' own sources lie
    Path cache{};  // shared between checkouts; empty for none

    // When the running tool was built. Code edited since then is not the code that runs, and must not be
    // cached under its name.
    std::filesystem::file_time_type builtAt = std::filesystem::file_time_type::max();
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    std::vector<std::string> faults;  // each "file:line: cause"
    // Whether the assets folder holds a whole bake that passed: this one, or for a failed one the last,
    // which it leaves as it was. A first bake that fails leaves none.
    bool holdsGoodBake = false;
};

// Brings the assets folder up to date: plans every step, does the jobs whose inputs changed, in parallel,
// clears away what no job makes any more, and checks the names that jobs ask of one another. Then the checks
// look at the whole as the game will find it, and only a bake that they all pass replaces the last.
BakeReport Bake(const std::vector<Step>& steps, const BakeOptions& options,
                const std::vector<Check>& checks = {});

}  // namespace nv::bake
