#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells gold for jewels.
class ViewTiny_BuyGod : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
