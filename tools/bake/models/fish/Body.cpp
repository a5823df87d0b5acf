/*
 * Turns a fish's description into a smooth surface that can be sampled anywhere along and around
 * the body. The constructor reads and checks the proportions; At combines the curves of Head and
 * Trunk into a cross-section, and Surface bends that section around one flank. Normal and AngleAt
 * work from these results, so a change to the curves carries through to them.
 */
#include "bake/models/fish/Body.h"

namespace nv::bake::models {

Body::Body(const Description& fish) {
    const Statement& body = fish.Get("body");
    m_depth = body.Number("depth");
    m_width = body.Number("width");
    m_peak = body.Number("peak");
    // Without a hold, the body starts to narrow right at its peak.
    m_hold = std::max(m_peak, body.Number("hold", 0));
    m_end = body.Number("end", 98);
    m_wrist = body.Number("wrist");
    m_taper = body.Number("taper", 1.25f);
    m_arch = body.Number("arch", 0.52f);
    m_nose = body.Number("nose", 0);
    m_brow = body.Number("brow", 0.75f);
    m_chin = body.Number("chin", 0.7f);
    m_angular = body.Number("angular", 0);
    m_keel = body.Number("keel", 1.1f);
    m_beak = body.Pair("beak", Vec2(0));
    m_hump = body.Triple("hump", {0, 1, 0});
    // Depth, width, peak and the stretch from hold to end all serve as divisors in the curves
    // below.
    if (m_depth <= 0 || m_width <= 0 || m_wrist <= 0 || m_peak <= m_beak.x || m_end <= m_hold) {
        body.Fail("sizes must be above 0, and beak, peak, hold and end in that order");
    }

    const Statement& mouth = fish.Get("mouth");
    m_mouth = {.start = mouth.Number("start", 0),
               .corner = mouth.Number("corner"),
               .drop = mouth.Number("drop"),
               .gape = mouth.Number("gape"),
               .jut = mouth.Number("jut", 0)};
    if (m_mouth.corner <= m_mouth.start) mouth.Fail("the corner must lie behind the start");
}

// From 0 at the snout to 1 at the peak. `beak` is the share that a drawn-out snout takes of that.
float Body::Head(float x, float peak, float exponent, float beak) const {
    // With a power of 0.5 this is a quarter circle: a quarter of the way along it has reached
    // 0.66.
    const auto dome = [](float t, float power) { return std::pow(Saturate(t) * (2 - Saturate(t)), power); };
    const float t = x / peak;
    if (m_beak.x == 0) return glm::mix(dome(t, exponent), Saturate(t), m_angular);
    // The beak rises early to its share and the rest follows from 0.4 of its length, so the sum is
    // 1 at the peak.
    return beak * dome(x / m_beak.x, 0.4f) +
           (1 - beak) * std::pow(Ramp(m_beak.x * 0.4f, peak, x), exponent + 0.2f);
}

// From 1 where the body starts to narrow to 0 at the wrist.
float Body::Trunk(float x, float from) const {
    const float t = Saturate((x - from) / (m_end - from));
    // At half way, a taper of 1.25 leaves about 0.62 of the fullness and the angular form 0.35.
    return glm::mix(0.5f + 0.5f * std::cos(kPi * std::pow(t, m_taper)), (1 - t) * (1 - t * 0.6f), m_angular);
}

float Body::Outline(float x, float exponent, float tip, float fullest) const {
    if (x < m_peak) return glm::mix(tip, fullest, Head(x, m_peak, exponent, m_beak.y / m_depth));
    // The belly's fullest value is negative, and copysign puts its half of the wrist below the
    // axis too. Between peak and hold Trunk is 1, so the two branches meet without a step.
    return glm::mix(std::copysign(m_wrist / 2, fullest), fullest, Trunk(x, m_hold));
}

Body::Section Body::At(float x) const {
    constexpr float kThinnest = 0.02f;
    constexpr float kWidestAt = 26;
    constexpr float kTailRootHalfWidth = 0.15f;
    x = std::clamp(x, 0.0f, kLength);

    // The ramp keeps the hump off the snout's tip.
    const float hump = m_hump.z * Bell(x - m_hump.x, m_hump.y) * Ramp(0, 3, x);
    const float top = Outline(x, m_brow, m_nose, m_depth * m_arch) + hump;
    const float bottom = Outline(x, m_chin, m_nose, -m_depth * (1 - m_arch));

    const float widest = m_beak.x > 0 ? m_peak : std::min(m_peak, kWidestAt);
    const float wristWidth = std::min(m_width * 0.3f, m_wrist);
    const float width = x < widest
                            ? m_width * Head(x, widest, 0.55f, std::min(1.0f, 1.4f * m_beak.y / m_width))
                            : glm::mix(wristWidth, m_width, Trunk(x, std::max(widest, m_hold - 10)));
    const float halfWidth = glm::mix(width / 2, kTailRootHalfWidth, Ramp(92, kLength + 1, x));
    // At the snout both outlines meet at the nose; the added thickness keeps the half depth above
    // 0, since AngleAt divides by it.
    return {top + kThinnest, bottom - kThinnest, halfWidth + kThinnest};
}

Vec3 Body::Surface(float x, float angle) const {
    const Section section = At(x);
    // Normal samples slightly past back and belly, where the sine is negative and a fractional
    // power would not be a number.
    const float side = std::pow(std::max(0.0f, std::sin(angle)), m_keel);
    return {x, section.Middle() + section.HalfDepth() * std::cos(angle), section.halfWidth * side};
}

Vec3 Body::Normal(float x, float angle) const {
    constexpr float kStep = 0.5f;
    constexpr float kTurn = 0.08f;
    const Vec3 along = Surface(x + kStep, angle) - Surface(x - kStep, angle);
    const Vec3 around = Surface(x, angle + kTurn) - Surface(x, angle - kTurn);
    // The order matters: on the mid flank, around points down and along points to the tail, which
    // gives +z, outwards.
    Vec3 normal = glm::cross(around, along);
    if (angle < kTurn || angle > kPi - kTurn) normal.z = 0;  // the two flanks meet here
    return glm::normalize(normal);
}

float Body::AngleAt(Vec2 spot) const {
    const Section section = At(spot.x);
    // Level 25 lies half the half depth above the middle, so the angle is acos(0.5), or 60
    // degrees.
    return section.AngleAt(section.HeightAt(spot.y));
}

float Body::LipHeight(float x) const {
    const float t = Saturate((x - m_mouth.start) / (m_mouth.corner - m_mouth.start));
    // A mouth at the tip falls from the nose, by 0.4 of the drop at half way; one under the snout
    // rises from the belly line instead.
    if (m_mouth.start == 0) return m_nose - m_mouth.drop * t * (0.6f + 0.4f * t);
    return At(x).bottom + m_mouth.drop * t * (2 - t);
}

}  // namespace nv::bake::models
