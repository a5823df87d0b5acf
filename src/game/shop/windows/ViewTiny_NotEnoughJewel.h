#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Offers the jewels that a purchase lacks.
class ViewTiny_NotEnoughJewel : public IView_Tiny {
public:
    void Show(int count, Action action = {});
};

}  // namespace nv
