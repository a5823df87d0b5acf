#pragma once

#include "bake/models/Description.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

// The game shows a boat under fixed placements, relative to the angler's eye. For each of them the model has
// a node with a copy of the hull in which that placement is undone, and the game shows the one that fits.
Model BuildBoat(const Description& boat);

}  // namespace nv::bake::models
