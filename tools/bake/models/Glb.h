#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/Fault.h"
#include "bake/models/Model.h"

// Binary glTF files. They are right-handed, so x is mirrored on the way out and again on the way in.
namespace nv::bake::models {

std::string WriteGlb(const Model& model);

// What the bake needs to know of a file that somebody else made.
struct GlbContents {
    std::vector<Model> surfaces;  // a mesh and texture for each primitive, at rest
    std::vector<std::string> nodeNames;
    std::vector<std::string> clipNames;
};

GlbContents ReadGlb(std::string_view bytes, const Place& place);

}  // namespace nv::bake::models
