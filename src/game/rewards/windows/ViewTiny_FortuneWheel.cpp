#include "game/rewards/windows/ViewTiny_FortuneWheel.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_FortuneWheel);

void ViewTiny_FortuneWheel::In() {
    NotYet("ViewTiny_FortuneWheel::In");
}

}  // namespace nv
