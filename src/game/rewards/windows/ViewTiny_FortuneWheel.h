#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The wheel of fortune.
class ViewTiny_FortuneWheel : public IView_Tiny {
public:
    void In() override;
};

}  // namespace nv
