#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The list of running events.
class ViewTiny_Activity : public IView_Tiny {
public:
    void Show(bool fromCallBoard);
};

}  // namespace nv
