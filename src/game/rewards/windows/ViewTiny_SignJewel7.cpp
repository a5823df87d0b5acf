/*
 * Registers ViewTiny_SignJewel7 as a component whose In calls NotYet.
 */
#include "game/rewards/windows/ViewTiny_SignJewel7.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_SignJewel7);

void ViewTiny_SignJewel7::In() {
    NotYet("ViewTiny_SignJewel7::In");
}

}  // namespace nv
