// The lines in which the item windows describe an item, in the player's language.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/items/StoreBaseItem.h"

namespace nv::ItemTexts {

inline constexpr Color DGMColor{1, 1, 0.22f, 1};  // of the damage line

// The durability of a rod or reel. For other items their number: that owned, or that of a pack.
std::string Stock(const StoreBaseItem& item, bool owned);
// "Amount: 3 - 5", or one number when they are equal.
std::string CountRange(int least, int most);
// Of a rod or reel at its upgrade level.
std::string Damage(const StoreBaseItem& item, bool withBonus);
// What a lure (two lines), a line or any other item does. None for a rod or reel.
std::vector<std::string> Effects(const StoreBaseItem& item);
std::string Description(const StoreBaseItem& item);  // empty when it has none
std::string NameInGradeColor(const StoreBaseItem& item);

// One bulleted line for each extra attribute.
std::vector<std::string> ExtraAttributes(const StoreBaseItem& item);
// Stands for an attribute that has not been rolled yet. Counted from 1.
std::string MysticalProperty(int number);

}  // namespace nv::ItemTexts
