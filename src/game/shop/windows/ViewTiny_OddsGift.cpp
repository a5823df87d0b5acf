#include "game/shop/windows/ViewTiny_OddsGift.h"

namespace nv {

NV_COMPONENT(ViewTiny_OddsGift);

}  // namespace nv
