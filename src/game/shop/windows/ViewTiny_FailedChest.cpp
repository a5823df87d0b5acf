#include "game/shop/windows/ViewTiny_FailedChest.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_FailedChest);

void ViewTiny_FailedChest::Open(GiftStatisPlace, bool) {
    NotYet("ViewTiny_FailedChest::Open");
    std::exchange(ActOut, nullptr)();
}

}  // namespace nv
