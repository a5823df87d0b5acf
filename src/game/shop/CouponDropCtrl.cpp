/*
 * Goes through the player's drop rules until one has a chance other than 0; an empty list gives
 * false.
 */
#include "game/shop/CouponDropCtrl.h"

#include <algorithm>

#include "game/player/UserInfo.h"

namespace nv::CouponDropCtrl {

bool AO() {
    return std::ranges::any_of(UserInfo::Instance().m_ListCouponDropData,
                               [](const CouponDropData& rule) { return rule.fPropbility != 0; });
}

}  // namespace nv::CouponDropCtrl
