// What the cells and the detail panel of the bag ask their window to do. Other windows ask in the same way,
// to jump straight into an upgrade or a refit.
#pragma once

#include <memory>

#include "game/foundation/EventManager.h"

namespace nv {

class StoreBaseItem;

// A cell, the detail panel and the dialogs over them share one record, and see each other's changes.
using StoreItemPtr = std::shared_ptr<StoreBaseItem>;

// Baptize is a refit; `user` uses an item up.
// clang-format off
enum class BagDetailEvent {
    Close, EquipIt, UpgradeIt, RepairIt, Baptize, BuyCash, BuyGold, BuyMore, SellIt, GoChest, ResetRodOption, user,
};
// clang-format on

inline constexpr const char* kOnBagDetailEvent = "OnBagDetailEvent";

inline void PostBagDetailEvent(BagDetailEvent event, const StoreItemPtr& item) {
    EventManager::Notify(kOnBagDetailEvent, {event, item});
}

}  // namespace nv
