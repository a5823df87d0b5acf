#pragma once

#include <string>
#include <vector>

#include "bake/Step.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/Painter.h"

namespace nv::bake {

// Paints sprites, packs them into as few pages as hold them, and writes the pages and the atlas file that
// docs/content.md describes.
void BakeAtlas(const std::string& name, const std::vector<Drawing>& drawings, Outputs& out);

struct PaintedSprite {
    std::string name;
    Place place;
    Painting painting;
    std::vector<std::string> aliases{};  // further names for the same pixels
};

// The same for sprites that are painted already.
void PackAtlas(const std::string& name, std::vector<PaintedSprite> painted, Outputs& out);

}  // namespace nv::bake
