#pragma once

#include "bake/Step.h"

namespace nv::bake::models {

// Bakes content/models into .glb files and the fish icons, and asks for a model for every row of the tables.
Step ModelStep();

}  // namespace nv::bake::models
