#pragma once

#include "game/shell/framework/IView_UI.h"

namespace nv {

// The handbook's window.
class UI_FishBook : public IView_UI {
public:
    // The number of species whose first-catch reward is waiting.
    static int PopBookNew();
};

}  // namespace nv
