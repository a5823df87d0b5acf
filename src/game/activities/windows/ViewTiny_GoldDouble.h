#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The popup of the event during which fish sell for double.
class ViewTiny_GoldDouble : public IView_Tiny {
public:
    void In() override;
};

}  // namespace nv
