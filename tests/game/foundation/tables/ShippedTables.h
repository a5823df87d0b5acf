#pragma once

#include "engine/io/Assets.h"
#include "game/foundation/tables/GameData.h"

namespace nv {

// Loads the tables that the game ships with.
inline void LoadShippedTables() {
    GameData::LoadData(Assets::Read("Android/other/data/data.json").value());
}

}  // namespace nv
