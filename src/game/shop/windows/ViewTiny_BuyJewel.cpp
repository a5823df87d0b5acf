#include "game/shop/windows/ViewTiny_BuyJewel.h"

namespace nv {

NV_COMPONENT(ViewTiny_BuyJewel);

}  // namespace nv
