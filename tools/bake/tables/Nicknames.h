#pragma once

#include "bake/Step.h"
#include "bake/tables/TableSet.h"

namespace nv::bake {

// Writes the nickname words of each language, refusing lists that could propose a name which the game
// rejects.
void BakeNicknames(const TableSet& tables, Outputs& out);

}  // namespace nv::bake
