#include "game/shop/UIBuyManager.h"

#include "engine/core/NotYet.h"

namespace nv {

void UIBuyManager::ShowChargeUI(BuyType, std::string_view) {
    NotYet("UIBuyManager::ShowChargeUI");
}

}  // namespace nv
