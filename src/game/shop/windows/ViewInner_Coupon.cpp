#include "game/shop/windows/ViewInner_Coupon.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewInner_Coupon);

void ViewInner_Coupon::DD(const std::string&) {
    NotYet("ViewInner_Coupon::DD");
}

}  // namespace nv
