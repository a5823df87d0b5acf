#include "game/shop/windows/ViewTiny_GiftStore.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_GiftStore);

void ViewTiny_GiftStore::Show() {
    NotYet("ViewTiny_GiftStore::Show");
}

}  // namespace nv
