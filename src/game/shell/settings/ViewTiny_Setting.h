#pragma once

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The settings window.
class ViewTiny_Setting : public IView_Tiny {
public:
    void RefreshID() { NotYet("ViewTiny_Setting::RefreshID"); }
};

}  // namespace nv
