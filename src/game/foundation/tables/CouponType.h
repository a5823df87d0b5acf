/*
 * Names the coupon kinds by which GameData::GetCoupon_CanDrop picks its list.
 */
#pragma once

namespace nv {

enum class CouponType { Null, Coupon_Chest, Coupon_Upgrade, Coupon_Refit };

}  // namespace nv
