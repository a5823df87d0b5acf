#pragma once

#include <utility>

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The New Year's tasks, which pay knots.
class ViewTiny_ChineseKnotActivity : public IView_Tiny {
public:
    void Show() {
        NotYet("ViewTiny_ChineseKnotActivity::Show");
        std::exchange(actOut, nullptr)();
    }

    Action actOut;  // runs as the window goes out
};

}  // namespace nv
