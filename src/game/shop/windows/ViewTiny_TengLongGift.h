#pragma once

#include <string>

#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

// Offers the two TengLong gifts.
class ViewTiny_TengLongGift : public IView_Tiny {
public:
    static inline std::string charging = "MainPressTengLong";  // for the statistics
    void Show(GiftStatisPlace type, bool isFromCallBorad);

    Action actOut;  // runs as the window goes out
    bool bBuySuccess = false;
};

}  // namespace nv
