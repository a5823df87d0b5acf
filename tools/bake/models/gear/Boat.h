#pragma once

#include <vector>

#include "bake/models/Description.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

// The boat as the angler is to see it, with the eye at the origin, looking along +z.
Model BuildBoatInView(const Description& boat);

// The fixed placements under which the game shows this boat, from the model's space to the eye's.
std::vector<Mat4> BerthsOf(const Description& boat);

// The model for the game: for each berth a copy of the boat with that placement undone. Under any one berth
// the copies for the others lie out of sight.
Model BuildBoat(const Description& boat);

}  // namespace nv::bake::models
