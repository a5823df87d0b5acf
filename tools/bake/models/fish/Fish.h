#pragma once

#include "bake/models/Description.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

constexpr size_t kMaxFishTriangles = 3000;

// A painted, rigged fish of length 1, centred on the origin, with its head along +z.
Model BuildFish(const Description& fish);

}  // namespace nv::bake::models
