#pragma once

namespace nv {

// The kinds by which the bag and the shop sort items. Potions are Etc.
enum class BagViewItemType { Null = -1, All, Rod, Reel, Lure, Line, Etc, Chest };

}  // namespace nv
