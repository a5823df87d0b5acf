#include "game/handbook/windows/ViewTiny_PassStart.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_PassStart);

void ViewTiny_PassStart::FirstShow(int) {
    NotYet("ViewTiny_PassStart::FirstShow");
}

void ViewTiny_PassStart::Close() {
    NotYet("ViewTiny_PassStart::Close");
}

}  // namespace nv
