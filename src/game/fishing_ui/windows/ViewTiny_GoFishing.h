#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The list of fishing places.
class ViewTiny_GoFishing : public IView_Tiny {
public:
    void In() override;
    void Exit();
};

}  // namespace nv
