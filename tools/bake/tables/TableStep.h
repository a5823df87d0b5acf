#pragma once

#include "bake/Step.h"

namespace nv::bake {

// Checks the CSV tables of a folder and writes the game data and the nickname lists. The texts and icons that
// the rows need are asked of the other steps.
void BakeTables(const Path& folder, Outputs& out);

}  // namespace nv::bake
