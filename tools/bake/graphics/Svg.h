#pragma once

#include <string_view>

#include "bake/Fault.h"
#include "bake/graphics/Image.h"

namespace nv::bake {

// Draws an SVG document, which must have a viewBox, into a picture of the given size. Faults are reported at
// the given place. Safe to call from several jobs at once.
Image RenderSvg(std::string_view svg, int width, int height, const Place& place);

}  // namespace nv::bake
