#pragma once

#include "engine/core/NotYet.h"
#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The window of the bag and the shop.
class ViewTiny_Bag : public IView_Tiny {
public:
    void ShowGotoInMy(int64_t nItemUID, BagViewItemType itemType);
    // Refreshes the quest marks of the open window.
    static void TryMark() { NotYet("ViewTiny_Bag::TryMark"); }

    static inline BagViewType VIEWTYPE = BagViewType::Nil;  // which of the two it shows
};

}  // namespace nv
