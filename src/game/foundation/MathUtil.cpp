/*
 * Intersects lines with planes and spheres, compares with a tolerance, and eases or jitters
 * values; the functions keep no state of their own, and only the jitter draws from Random.
 */
#include "game/foundation/MathUtil.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace nv {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

bool MathUtil::IntersectLinePlane(Vec3 vOrg, Vec3 vDir, Plane plane, Vec3& vOut) {
    const float approach = glm::dot(plane.normal, vDir);
    if (approach == 0) {
        vOut = kZero;
        return false;
    }
    // Solves dot(normal, vOrg + t * vDir) + distance = 0 for t; a negative t, behind the origin,
    // counts too. From (0, 10, 0) along (0, -2, 0) to the plane y = 0, t is 5.
    vOut = vOrg + vDir * (-(glm::dot(plane.normal, vOrg) + plane.distance) / approach);
    return true;
}

bool MathUtil::IntersectLineWaterPlane(Vec3 vOrg, Vec3 vDir, Vec3& vOut) {
    return IntersectLinePlane(vOrg, vDir, {kUp, 0}, vOut);
}

bool MathUtil::IsCollideLineSphere(Vec3 vOrg, Vec3 vDir, Vec3 vCenter, float fRad) {
    const Vec3 toCenter = vCenter - vOrg;
    // The squared tangent length from vOrg, at most 0 inside the sphere. A centre 5 ahead and 3
    // aside with radius 3 gives 34 - 9 = 25, and 25 <= 5 * 5 is a hit: touching counts.
    const float outside = glm::dot(toCenter, toCenter) - fRad * fRad;
    if (outside <= 0) return true;
    const float along = glm::dot(toCenter, vDir);
    return along >= 0 && outside <= along * along;
}

bool MathUtil::IsFloatValueEqual(float f1, float f2, float fEpsilon) {
    return f2 - fEpsilon <= f1 && f1 <= f2 + fEpsilon;
}

bool MathUtil::IsVector3ValueEqual(Vec3 vVec1, Vec3 vVec2, float fEpsilon) {
    return IsFloatValueEqual(vVec1.x, vVec2.x, fEpsilon) && IsFloatValueEqual(vVec1.y, vVec2.y, fEpsilon) &&
           IsFloatValueEqual(vVec1.z, vVec2.z, fEpsilon);
}

float MathUtil::FloatNearTo(float fCurrent, float fTarget, float speedBase, float speedRatio) {
    // With 0.3 and 2, 10 moves to 16 on its way to 20. Without the cap, a share above 1 would
    // overshoot.
    return fCurrent + (fTarget - fCurrent) * std::min(speedBase * speedRatio, 1.0f);
}

Vec3 MathUtil::VectorNearTo(Vec3 current, Vec3 target, float speedBase, float speedRatio) {
    return current + (target - current) * std::min(speedBase * speedRatio, 1.0f);
}

float MathUtil::RandomRange(float fVal, float fRange) {
    const float offset = static_cast<float>(Random::Range(1, 9)) * fRange;
    return Random::Range(1, 3) == 1 ? fVal - offset : fVal + offset;
}

float MathUtil::ChangeFloatValue(float fVal) {
    return RandomRange(fVal, kTolerance);
}

float MathHelper::Lerp(float from, double to, double step) {
    // From 10 to 20, a step of 1.5 gives 25.
    return from + static_cast<float>((to - from) * step);
}

}  // namespace nv
