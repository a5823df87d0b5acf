#include "game/shop/windows/ViewTiny_CheapGift.h"

#include <utility>

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_CheapGift);

void ViewTiny_CheapGift::Init() {
    NotYet("ViewTiny_CheapGift::Init");
}

void ViewTiny_CheapGift::Show(GiftStatisPlace) {
    NotYet("ViewTiny_CheapGift::Show");
    std::exchange(actOut, nullptr)();
}

}  // namespace nv
