// Grants rewards, at once and in order. Entries without a count or an item id are skipped, so a list may have
// a fixed shape. Showing and saving are the caller's.
#pragma once

#include <vector>

#include "game/rewards/RewardItem.h"

namespace nv::S_Reward {

void Judge(const std::vector<RewardItem>& rewards);
void Judge(const RewardItem& reward);

}  // namespace nv::S_Reward
