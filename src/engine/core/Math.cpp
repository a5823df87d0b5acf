/*
 * Conversions to int, interpolation, angles in degrees and rotations. Degenerate input gets a
 * defined answer: Normalized returns kZero for a vector too short to have a direction, and Slerp,
 * AngleAxis and LookRotation test for that value before going on. Euler and ToEuler share one
 * order of turns and must change together.
 */
#include "engine/core/Math.h"

#include <limits>

namespace nv {
namespace {

constexpr float kTiny = 1e-5f;

// Expects a unit vector. Near the vertical, the cross product with kUp would shrink to nothing, so
// kForward takes over.
Vec3 AnyPerpendicular(Vec3 v) {
    return glm::normalize(glm::cross(std::abs(v.y) < 0.99f ? kUp : kForward, v));
}

// Rounding noise around zero must not read back as 359.99997.
float ToDegrees360(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

// Casting a double outside int's range is undefined, hence the clamp; infinities end at the
// limits.
int TruncToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) {
    return TruncToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncToInt(std::ceil(value));
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - Clamp01(t)) + to * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

// Turns the direction and blends the length separately: halfway between lengths 1 and 3 at a right
// angle is 45 degrees and length 2.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == kZero || end == kZero) return Lerp(from, to, t);
    Vec3 axis = Normalized(glm::cross(start, end));
    // Parallel vectors span no plane. Equal directions need no turn, and for opposite ones any
    // perpendicular axis will do.
    if (axis == kZero) {
        if (glm::dot(start, end) > 0) return Lerp(from, to, t);
        axis = AnyPerpendicular(start);
    }
    const Vec3 direction = AngleAxis(AngleBetween(start, end) * Clamp01(t), axis) * start;
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Lands exactly on `to` once it is within reach. A negative step moves away from it.
float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to < from ? -maxStep : maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// The result takes the sign of `length`, unlike fmod: -30 over 360 gives 330.
float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

// The shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : kZero;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kTiny;
}

// atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos does not.
float AngleBetween(Vec3 a, Vec3 b) {
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value treats a quaternion and its negative alike, keeping the angle within 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    // The rightmost turn applies first: z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kAtThePole = 1e-4;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is the turned z axis. Its horizontal length is never negative, so pitch stays within 90
    // degrees of level, and -30 reads as 330.
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = ToDegrees360(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll are one turn: all of it is called yaw.
    if (cosPitch < kAtThePole) return {pitch, ToDegrees360(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToDegrees360(std::atan2(m[2].x, m[2].z)), ToDegrees360(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is only a hint, and one parallel to `forward` is replaced. The three axes must be
    // perpendicular units for quat_cast.
    if (x == kZero) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace nv
