#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The sign-in that pays jewels for thirty days.
class ViewTiny_signJewel : public IView_Tiny {
public:
    void In() override;
};

}  // namespace nv
