#include "game/shop/windows/ViewTiny_Buy.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Buy);

void ViewTiny_Buy::Init(int, int, int) {
    NotYet("ViewTiny_Buy::Init");
}

void ViewTiny_Buy::Show() {
    NotYet("ViewTiny_Buy::Show");
    ActClose();
    Suicide();
}

void ViewTiny_Buy::Close() {
    NotYet("ViewTiny_Buy::Close");
}

}  // namespace nv
