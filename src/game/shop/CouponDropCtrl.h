#pragma once

namespace nv::CouponDropCtrl {

// Whether any of the server's drop rules can drop a coupon.
bool AO();

}  // namespace nv::CouponDropCtrl
