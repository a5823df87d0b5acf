#include "game/items/windows/ViewInner_BagItemInfo.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewInner_BagItemInfo);

void ViewInner_BagItemInfo::ShowPriceOnBuyButtons() {
    NotYet("ViewInner_BagItemInfo::ShowPriceOnBuyButtons");
}

}  // namespace nv
