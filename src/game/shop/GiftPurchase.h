// What the shop's purchases share, besides their windows.
#pragma once

#include <string>
#include <vector>

#include "game/rewards/RewardItem.h"

namespace nv {

namespace GiftPurchase {

// The purchase-complete dialog for what a gift granted, whose buttons equip it or open the bag.
void ShowBought(const std::vector<RewardItem>& list, bool fromCallBoard);

}  // namespace GiftPurchase
}  // namespace nv
