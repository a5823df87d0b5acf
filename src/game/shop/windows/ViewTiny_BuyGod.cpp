#include "game/shop/windows/ViewTiny_BuyGod.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_BuyGod);

void ViewTiny_BuyGod::Show() {
    NotYet("ViewTiny_BuyGod::Show");
}

}  // namespace nv
