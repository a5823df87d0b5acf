#pragma once

#include "game/items/StoreBaseItem.h"

namespace nv {

// The window of the bag and the shop.
class ViewTiny_Bag {
public:
    static inline BagViewType VIEWTYPE = BagViewType::Nil;  // which of the two it shows
};

}  // namespace nv
