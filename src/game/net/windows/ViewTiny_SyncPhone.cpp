#include "game/net/windows/ViewTiny_SyncPhone.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_SyncPhone);

void ViewTiny_SyncPhone::Show() {
    NotYet("ViewTiny_SyncPhone::Show");
}

}  // namespace nv
