#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells more slots for the bag.
class ViewTiny_BuyBag : public IView_Tiny {
public:
    void OnShow();
};

}  // namespace nv
