#pragma once

#include <string>
#include <vector>

#include "bake/Fault.h"
#include "bake/graphics/Image.h"

namespace nv::bake {

struct SheetOptions {
    std::vector<Path> sources;  // PNG files, atlas files, or folders of PNG files
    std::string match;          // only the names in which this regular expression is found
    int cell = 128;             // the pixels that a picture may take, each way
    int width = 1600;
    std::string background = "#2a5878";
};

// Lays baked pictures side by side, each above its name, so that a whole set can be judged at a glance.
Image DrawContactSheet(const SheetOptions& options);

}  // namespace nv::bake
