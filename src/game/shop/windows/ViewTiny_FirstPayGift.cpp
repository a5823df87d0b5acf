#include "game/shop/windows/ViewTiny_FirstPayGift.h"

namespace nv {

NV_COMPONENT(ViewTiny_FirstPayGift);

}  // namespace nv
