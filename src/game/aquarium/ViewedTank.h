#pragma once

#include <string>
#include <string_view>

#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"

namespace nv {

// The holdings as the aquarium sees them: the tank being viewed, and its fish by slot.
namespace ViewedTank {

const std::string& Id();
const AquaFishList& Fish();
int Count();
// Nothing, for an empty slot.
UserAquaData::FishMoney Worth(int slot);

}  // namespace ViewedTank

// What the id of a tank, at any size, says about it.
namespace TankId {

inline constexpr int kLargestCapacity = 20;

std::string Base(std::string_view tank);  // the id of its first size, which is also its name's key
std::string Icon(std::string_view tank);
std::string Occupancy(std::string_view tank);  // "3/10"
bool CanExpand(std::string_view tank);

}  // namespace TankId

}  // namespace nv
