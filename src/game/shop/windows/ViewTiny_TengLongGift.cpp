#include "game/shop/windows/ViewTiny_TengLongGift.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_TengLongGift);

void ViewTiny_TengLongGift::Show(GiftStatisPlace, bool) {
    NotYet("ViewTiny_TengLongGift::Show");
    std::exchange(actOut, nullptr)();
}

}  // namespace nv
