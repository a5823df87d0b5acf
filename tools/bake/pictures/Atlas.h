#pragma once

#include <string>
#include <vector>

#include "bake/Step.h"
#include "bake/pictures/Drawing.h"

namespace nv::bake {

// Paints sprites, packs them into as few pages as hold them, and writes the pages and the atlas file that
// docs/content.md describes.
void BakeAtlas(const std::string& name, const std::vector<Drawing>& drawings, Outputs& out);

}  // namespace nv::bake
