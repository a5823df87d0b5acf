#pragma once

#include <array>

#include "bake/graphics/Image.h"
#include "bake/pictures/Drawing.h"

namespace nv::bake {

// A drawing's pixels, with its measures in interface units.
struct Painting {
    Image image;
    double width = 0;
    double height = 0;
    std::array<double, 4> border{};  // left, top, right, bottom
};

// Expands a drawing's formulas, conditions, repeats and parts into plain SVG, and draws that.
// The drawing's own "scale" attribute overrides the pixels per unit given here.
Painting Paint(const Drawing& drawing, double pixelsPerUnit);

}  // namespace nv::bake
