#include "game/shop/windows/ViewTiny_Coupon.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(ViewTiny_Coupon);

void ViewTiny_Coupon::Show() {
    NotYet("ViewTiny_Coupon::Show");
}

}  // namespace nv
