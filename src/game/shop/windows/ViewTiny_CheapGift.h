#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

// Offers the cheap gift.
class ViewTiny_CheapGift : public IView_Tiny {
public:
    void Init();
    void Show(GiftStatisPlace type);

    Action actOut;  // runs as the window goes out
};

}  // namespace nv
