#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Explains how to fish.
class ViewTiny_Help : public IView_Tiny {
public:
    void In() override;
};

}  // namespace nv
