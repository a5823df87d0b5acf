#include "game/payment/ApplePayTrack.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ApplePayTrack);

void ApplePayTrack::_InitPayTrack() {
    NotYet("ApplePayTrack::_InitPayTrack");
}

}  // namespace nv
