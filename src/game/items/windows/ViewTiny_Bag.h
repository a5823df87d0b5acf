#pragma once

#include "engine/core/NotYet.h"
#include "game/items/StoreBaseItem.h"

namespace nv {

// The window of the bag and the shop.
class ViewTiny_Bag {
public:
    // Refreshes the quest marks of the open window.
    static void TryMark() { NotYet("ViewTiny_Bag::TryMark"); }

    static inline BagViewType VIEWTYPE = BagViewType::Nil;  // which of the two it shows
};

}  // namespace nv
