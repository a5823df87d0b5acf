// What the player finds inside a piece of litter.
#pragma once

#include <string>
#include <vector>

namespace nv {

struct PropAwardData;

namespace LitterPrize {

struct Award {
    std::string itemId;
    int count = 0;
};

// The row's prizes but one. Prizes of the same item as that one are left out with it.
std::vector<Award> Draw(const PropAwardData& row);

// False when the bag had no room for an item. The others are granted all the same.
bool Grant(const std::vector<Award>& awards);

}  // namespace LitterPrize
}  // namespace nv
