#pragma once

#include "bake/models/Description.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

// The solids of a description (lathe, tube, ring, ball, box, plate, star), placed and painted with vertex
// colours. `unit` is the length that the description calls 1; `uv` is a white spot of the model's texture.
Mesh BuildParts(const Description& description, float unit, Vec2 uv = Vec2(0));

// Things that are nothing but parts.
Model BuildReel(const Description& reel);
Model BuildLure(const Description& lure);

// A key or a piece of litter: rigid, but with the bones and clips of a fish.
Model BuildCatch(const Description& thing);

// A ring around the y axis.
Mesh MakeRing(float radius, float thickness, const Vertex& look, float degrees = 360);

}  // namespace nv::bake::models
