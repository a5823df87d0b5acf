#pragma once

#include <string>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

enum class UPDATE_WAY { UPDATE1_EXPAND, UPDATE2_OTHER };

// Sells a larger size of a tank, or another tank.
class ViewTiny_BuyAqua : public IView_Tiny {
public:
    void Init(std::string tank, UPDATE_WAY way);
    void Show();

    bool bInAqua = true;
};

}  // namespace nv
