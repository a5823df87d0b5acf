#include "game/items/windows/ViewTiny_Bag.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Bag);

void ViewTiny_Bag::ShowGotoInMy(int64_t, BagViewItemType) {
    NotYet("ViewTiny_Bag::ShowGotoInMy");
}

}  // namespace nv
