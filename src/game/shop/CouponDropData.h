#pragma once

#include <string>

namespace nv {

// A rule by which a coupon drops.
struct CouponDropData {
    std::string strCouponType;  // from the server, "upgrade" or "refit"
    std::string strDiscountNum;
    float fPropbility = 0;  // in percent
};

}  // namespace nv
