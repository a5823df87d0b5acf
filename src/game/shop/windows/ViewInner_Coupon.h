#pragma once

#include <string>
#include <string_view>

#include "game/platform/DataEyeSDK.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// Lets the player pick a coupon for an upgrade or a refit.
class ViewInner_Coupon : public IViewInner {
public:
    static constexpr std::string_view StrNamePre_Upg = "coupon_upgrade_";
    static constexpr std::string_view StrNamePre_Refit = "coupon_refit_";
    void DD(const std::string& entryName);
};

}  // namespace nv
