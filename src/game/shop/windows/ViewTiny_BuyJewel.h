#pragma once

#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Sells jewels.
class ViewTiny_BuyJewel : public IView_Tiny {
public:
    static inline std::string charging;  // what led here, for the statistics
};

}  // namespace nv
