// What the lists of the bag and the shop hold, and what the bag's items are worth.
#pragma once

#include <vector>

#include "game/items/BagDetailEvent.h"
#include "game/items/BagViewItemType.h"
#include "game/items/EquipAbilityInfo.h"
#include "game/items/StoreBaseItem.h"
#include "game/player/GeneralProp.h"

namespace nv::BagContents {

using ItemList = std::vector<StoreItemPtr>;

// The bag cell of an owned item; null for one that the catalogue lacks.
StoreItemPtr OwnedItem(const GeneralProp& prop);
// The owned items of a tab, followed by the cells that stand for free slots and sell more of them.
ItemList BagItems(BagViewItemType tab, int visibleRows);
ItemList GetItemDataFromShop(BagViewItemType tab);

// Whether the main quest pays for this item.
bool IsQuestOffer(const StoreBaseItem& item);
// With the refund for its upgrades.
int SalePrice(const StoreBaseItem& item);
// Whether the player owns a drink, or another such item, that is in none of the drink places.
bool isSweetDontEquip();

// The totals of the equipment that is worn, and of the same with `item` in its slot.
EquipAbilityInfo GetAbilityInfoMe();
EquipAbilityInfo GetAbilityInfoShowNow(const StoreBaseItem& item);

}  // namespace nv::BagContents
