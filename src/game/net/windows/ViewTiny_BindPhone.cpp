#include "game/net/windows/ViewTiny_BindPhone.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_BindPhone);

void ViewTiny_BindPhone::Show() {
    NotYet("ViewTiny_BindPhone::Show");
}

}  // namespace nv
