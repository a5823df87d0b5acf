#include "game/shop/windows/ViewTiny_NotEnoughJewel.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_NotEnoughJewel);

void ViewTiny_NotEnoughJewel::Show(int, Action) {
    NotYet("ViewTiny_NotEnoughJewel::Show");
}

}  // namespace nv
