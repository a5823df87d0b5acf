#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_GoFishing);

void ViewTiny_GoFishing::In() {
    NotYet("ViewTiny_GoFishing::In");
}

void ViewTiny_GoFishing::Exit() {
    NotYet("ViewTiny_GoFishing::Exit");
}

}  // namespace nv
