#include "game/fishing_ui/UI_InGame.h"

#include "engine/core/NotYet.h"
#include "game/items/BagViewItemType.h"

namespace nv {

NV_COMPONENT(UI_InGame);

Routine UI_InGame::_GoShopWithMyBag(int64_t, BagViewItemType) {
    NotYet("UI_InGame::_GoShopWithMyBag");
    co_return;
}

void UI_InGame::GoChestInGame() {
NotYet("UI_InGame::GoChestInGame");
}

bool UI_InGame::InGameFishCtrl() {
NotYet("UI_InGame::InGameFishCtrl");
return false;
}

void UI_InGame::SetInGameFishCtrl(bool) {
NotYet("UI_InGame::SetInGameFishCtrl");
}

}  // namespace nv
