/*
 * Hands the opening step of this window to NotYet by name.
 */
#include "game/rewards/windows/ViewTiny_signJewel.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_signJewel);

void ViewTiny_signJewel::In() {
    NotYet("ViewTiny_signJewel::In");
}

}  // namespace nv
