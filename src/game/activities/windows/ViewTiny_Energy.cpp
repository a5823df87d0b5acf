#include "game/activities/windows/ViewTiny_Energy.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Energy);

void ViewTiny_Energy::In() {
    NotYet("ViewTiny_Energy::In");
}

}  // namespace nv
