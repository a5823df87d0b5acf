#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

// Offers the fail gift of the player's level band.
class ViewTiny_FailedChest : public IView_Tiny {
public:
    void Open(GiftStatisPlace type, bool bAutomatic);

    Action ActOut;  // runs as the window goes out
    bool m_bGiftBuy = false;
};

}  // namespace nv
