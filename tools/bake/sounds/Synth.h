#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace nv {
class RandomGenerator;
}

// The two sources that every sound is made of: sums of sine waves, and filtered noise.
namespace nv::bake {

using Samples = std::vector<float>;

// An instrument.
struct Voice {
    // Each partial is its multiple of the pitch, its gain, and the seconds in which it falls to a
    // third, or 0 if it holds.
    std::vector<Vec3> partials{{1, 1, 0}};
    float attack = 0.003f;
    float release = 0.02f;  // how long it rings on after the note
    Vec2 vibrato{0, 0};     // times a second, and the share of the pitch
};

// `hertz` is a path along which the pitch glides.
Samples Play(const Voice& voice, const std::vector<float>& hertz, float seconds);

struct Noise {
    std::vector<float> hertz{1000};  // the path of the band's middle
    float sharpness = 0.7f;
    float seconds = 0;
    float attack = 0.003f;
    float fall = 2;  // the power with which it dies away after the attack; 0 holds, to end as it began
};

Samples Play(const Noise& noise, RandomGenerator& random);

}  // namespace nv::bake
