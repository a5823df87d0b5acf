#include "game/payment/AppleTrade.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(AppleTrade);

void AppleTrade::LoadAppleProduct() {
    NotYet("AppleTrade::LoadAppleProduct");
}

}  // namespace nv
