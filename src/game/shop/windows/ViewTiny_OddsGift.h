#pragma once

#include "engine/core/NotYet.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

// The lucky offer of a bundle of lures.
class ViewTiny_OddsGift : public IView_Tiny {
public:
    // After a fight's result: may make the offer.
    void OddsChance() { NotYet("ViewTiny_OddsGift::OddsChance"); }
    void In() override { NotYet("ViewTiny_OddsGift::In"); }
};

}  // namespace nv
