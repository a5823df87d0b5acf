#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace nv {

class Fields;

// Everything that a template says about an emitter; docs/rendering.md explains each attribute.
// Lengths are in the units of the emitter's node, times in seconds, angles in degrees.
struct ParticleSettings {
    // Each particle draws its own value. Written "low high", or as one number.
    struct Range {
        float low = 0;
        float high = 0;
    };
    enum class Shape { Cone, Sphere, Hemisphere, Circle, Box };
    enum class Facing { Camera, Flat, Node, Velocity };
    enum class Space { Local, World };

    void Describe(Fields& fields);

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    int burst = 0;
    std::vector<float> burstTimes{0};
    int maxParticles = 500;

    Shape shape = Shape::Cone;
    float angle = 0;
    Range radius;
    Vec3 box = kOne;
    Space space = Space::Local;

    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    Range rotation;
    Range spin;
    std::vector<Color> colors;
    float gravity = 0;
    float drag = 0;
    float sway = 0;

    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    Facing facing = Facing::Camera;
    float aspect = 1;
    float stretch = 0;
    Vec2 sheet{1, 1};
    float sheetCycles = 1;
};

bool FromText(std::string_view text, ParticleSettings::Range& range);

}  // namespace nv
