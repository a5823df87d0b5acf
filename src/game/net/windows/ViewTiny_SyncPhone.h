#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// Fetches the cloud save that is bound to a phone number.
class ViewTiny_SyncPhone : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
