#pragma once

#include <utility>

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The gift for a first purchase.
class ViewTiny_FirstPayGift : public IView_Tiny {
public:
    void Show(bool /*bAutomatic*/) {
        NotYet("ViewTiny_FirstPayGift::Show");
        std::exchange(actOut, nullptr)();
    }

    Action actOut;  // runs as the window goes out
};

}  // namespace nv
