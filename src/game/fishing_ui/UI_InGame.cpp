#include "game/fishing_ui/UI_InGame.h"

#include "engine/core/NotYet.h"

namespace nv {

NV_COMPONENT(UI_InGame);

Routine UI_InGame::_GoShopWithMyBag(int64_t, BagViewItemType) {
    NotYet("UI_InGame::_GoShopWithMyBag");
    co_return;
}

}  // namespace nv
