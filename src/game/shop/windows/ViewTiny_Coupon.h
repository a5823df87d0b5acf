#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The list of the player's coupons.
class ViewTiny_Coupon : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
