#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The sign-in that pays jewels for seven days.
class ViewTiny_SignJewel7 : public IView_Tiny {
public:
    void In() override;
};

}  // namespace nv
