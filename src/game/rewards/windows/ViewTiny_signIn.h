#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The daily sign-in.
class ViewTiny_signIn : public IView_Tiny {
public:
    void Open();
};

}  // namespace nv
