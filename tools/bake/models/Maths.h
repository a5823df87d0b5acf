#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The arithmetic of modelling and painting. Models are built in the engine's left-handed space.
namespace nv::bake::models {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Rgb = glm::vec3;  // each channel from 0 to 1

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kNoTurn{1, 0, 0, 0};
constexpr Rgb kWhite{1, 1, 1};

inline float Saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Rises smoothly from 0 at `from` to 1 at `to`, whichever of the two is the larger.
inline float Ramp(float from, float to, float value) {
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// A bell curve that is 1 at offset 0 and has fallen to about a third at the given width.
inline float Bell(float offset, float width) {
    const float t = offset / width;
    return std::abs(t) > 3 ? 0 : std::exp(-t * t);
}

inline float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

inline Quat Turn(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

// As in the engine: about z, then x, then y.
inline Quat FromEuler(Vec3 degrees) {
    return Turn(degrees.y, kUp) * Turn(degrees.x, kRight) * Turn(degrees.z, kForward);
}

// A smooth curve through evenly spaced values, for t from 0 to 1.
template <class T>
T Spline(std::span<const T> values, float t) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last == 0) return values[0];
    const float along = Saturate(t) * last;
    const int index = std::min(static_cast<int>(along), last - 1);
    const float u = along - index;
    const T from = values[index];
    const T to = values[index + 1];
    const T leaving = index > 0 ? (to - values[index - 1]) * 0.5f : to - from;
    const T arriving = index + 1 < last ? (values[index + 2] - from) * 0.5f : to - from;
    return glm::mix(from, to, Ramp(0, 1, u)) + (leaving * (1 - u) - arriving * u) * (u * (1 - u));
}

inline float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point,
                         from + along * Saturate(glm::dot(point - from, along) / glm::dot(along, along)));
}

// A number from 0 to 1 that looks random and depends only on the arguments.
inline float Hash(int x, int y, int seed) {
    uint32_t bits = static_cast<uint32_t>(x) * 0x8da6b343u + static_cast<uint32_t>(y) * 0xd8163841u +
                    static_cast<uint32_t>(seed) * 0xcb1ab31fu;
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

inline int Floor(float value) {
    const int whole = static_cast<int>(value);
    return value < static_cast<float>(whole) ? whole - 1 : whole;
}

// Smooth noise from -1 to 1, with features about one unit wide.
inline float Noise(Vec2 point, int seed) {
    const int x = Floor(point.x);
    const int y = Floor(point.y);
    const float u = Ramp(0, 1, point.x - x);
    const float below = glm::mix(Hash(x, y, seed), Hash(x + 1, y, seed), u);
    const float above = glm::mix(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), u);
    return glm::mix(below, above, Ramp(0, 1, point.y - y)) * 2 - 1;
}

// Two layers of noise, turned against each other so that no grid shows.
inline float RoughNoise(Vec2 point, int seed) {
    const Vec2 coarse{point.x * 0.87f - point.y * 0.5f, point.x * 0.5f + point.y * 0.87f};
    const Vec2 fine{point.x * 1.3f + point.y * 1.7f, point.y * 1.3f - point.x * 1.7f};
    return Noise(coarse, seed) * 0.7f + Noise(fine, seed + 1) * 0.3f;
}

}  // namespace nv::bake::models
