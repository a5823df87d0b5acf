#include "game/items/windows/ViewTiny_BuyBag.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_BuyBag);

void ViewTiny_BuyBag::OnShow() {
    NotYet("ViewTiny_BuyBag::OnShow");
}

}  // namespace nv
