#pragma once

#include "bake/models/Description.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

// A skinned rod that stands along +y and bends towards +z, where its guides and the reel hang.
Model BuildRod(const Description& rod);

}  // namespace nv::bake::models
