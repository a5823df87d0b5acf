#include "game/activities/windows/ViewTiny_GoldDouble.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_GoldDouble);

void ViewTiny_GoldDouble::In() {
    NotYet("ViewTiny_GoldDouble::In");
}

}  // namespace nv
