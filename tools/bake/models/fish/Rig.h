#pragma once

#include <array>
#include <string_view>

#include "bake/models/Model.h"

namespace nv::bake::models {

// The names that the game looks for in anything that can be caught.
constexpr std::string_view kMouthBone = "yachi01";
constexpr std::string_view kOtherMouthBone = "Dummy_mouth";
constexpr std::array<std::string_view, 4> kCatchClips{"yd01", "ty01", "cs01",
                                                      "dd01"};  // swim, leap, splash, struggle

// How a catchable thing moves. Points and axes are in the model's space.
struct Rig {
    // A pectoral fin or a ray's wing.
    struct Limb {
        Vec3 pivot{0};
        Vec3 axis = kUp;
    };

    Vec3 mouth{0, 0, 0.5f};
    Vec3 bendAxis = kUp;
    float flex = 1;   // 0 is rigid, 1 a perch, 2 an eel
    float waves = 1;  // how many bends run along the body at once, compared to a perch
    std::array<Limb, 2> limbs{};
    float flap = 0;  // in degrees
};

// Lets a vertex follow one of the two limbs by a share from 0 to 1. The spine carries the rest.
void BindToLimb(Vertex& vertex, int limb, float share);

// Gives a mesh of length 1 that points along +z its bones, weights and the four clips.
void AddRig(Model& model, const Rig& rig);

}  // namespace nv::bake::models
