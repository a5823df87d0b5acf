/*
 * Finds where a ray enters a ball by going back half a chord from the point of the ray closest to
 * the centre.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace nv {

NV_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

std::optional<float> SphereCollider::Entry(const Ray& ray) const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 toCentre = GetNode().ToWorld(center) - ray.origin;
    const float closest = glm::dot(toCentre, ray.direction);
    const Vec3 miss = toCentre - ray.direction * closest;
    // By Pythagoras: a radius of 5 and a miss of 3 give 25 - 9 = 16, so the entry lies 4 before
    // closest.
    const float halfChordSquared = worldRadius * worldRadius - glm::dot(miss, miss);
    if (halfChordSquared < 0) return std::nullopt;
    return closest - std::sqrt(halfChordSquared);
}

}  // namespace nv
