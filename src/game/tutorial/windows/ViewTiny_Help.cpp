#include "game/tutorial/windows/ViewTiny_Help.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Help);

void ViewTiny_Help::In() {
    NotYet("ViewTiny_Help::In");
}

}  // namespace nv
