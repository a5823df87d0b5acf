#pragma once

#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/GiftStatisPlace.h"

namespace nv {

// Offers the experience gift.
class ViewTiny_ExperienceGift : public IView_Tiny {
public:
    void Show(GiftStatisPlace type, bool isFromCallBorad);

    Action actOut;  // runs as the window goes out
    bool bBuySuccess = false;
};

}  // namespace nv
