#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Binds the cloud save to a phone number.
class ViewTiny_BindPhone : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
