#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The window of the New Year activity.
class ViewTiny_XinChunActivity : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
