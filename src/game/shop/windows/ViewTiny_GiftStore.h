#pragma once

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// All gift packs in one place.
class ViewTiny_GiftStore : public IView_Tiny {
public:
    void Show();
};

}  // namespace nv
