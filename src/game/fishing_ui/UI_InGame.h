#pragma once

#include "game/items/BagViewItemType.h"
#include "game/shell/framework/IView_UI.h"
#include <cstdint>


namespace nv {

// The view of the fishing scene.
class UI_InGame : public IView_UI {
public:
    void GoChestInGame();
    static bool InGameFishCtrl();
    static void SetInGameFishCtrl(bool held);
    Routine _GoShopWithMyBag(int64_t nItemUID, BagViewItemType itemType);
};

}  // namespace nv
