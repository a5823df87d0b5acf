#include "game/shop/windows/ViewTiny_TyrantGift.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_TyrantGift);

void ViewTiny_TyrantGift::Show(GiftStatisPlace, bool) {
    NotYet("ViewTiny_TyrantGift::Show");
    std::exchange(actOut, nullptr)();
}

}  // namespace nv
