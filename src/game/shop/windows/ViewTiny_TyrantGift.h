#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

// Offers the first-purchase gift.
class ViewTiny_TyrantGift : public IView_Tiny {
public:
    void Show(GiftStatisPlace type, bool isopenfromcallboard);

    Action actOut;  // runs as the window goes out
    bool m_bGiftBuy = false;
};

}  // namespace nv
