#pragma once

#include "game/aquarium/FishingAquarium.h"

namespace nv {

// For each whole hour that the longest-waiting fish has waited, marks one of the fish that were there at
// that hour. A fish may be drawn twice; one that was marked before takes no part.
void RunStarDraws(const AquaFishList& fish);

}  // namespace nv
