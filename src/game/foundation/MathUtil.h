// The geometry and easing that the fishing scene and the aquarium share.
#pragma once

#include "engine/core/Math.h"

namespace nv {

// The points p with dot(normal, p) + distance = 0. The normal is of unit length.
struct Plane {
    static Plane Through(Vec3 point, Vec3 normal);

    Vec3 normal = kUp;
    float distance = 0;
};

namespace MathUtil {

inline constexpr float m_fInv360 = 0x1.6c16c4p-9f;  // 1/360 and one bit more; the fight is tuned with it
inline constexpr float kTolerance = 0.0001f;

inline float Clamp(float fValue, float fMin, float fMax) {
    return nv::Clamp(fValue, fMin, fMax);
}

// The line runs both ways from its origin. When it is parallel to the plane, vOut becomes zero.
bool IntersectLinePlane(Vec3 vOrg, Vec3 vDir, Plane plane, Vec3& vOut);
bool IntersectLineWaterPlane(Vec3 vOrg, Vec3 vDir, Vec3& vOut);
// Here it runs forward only, and vDir is of unit length.
bool IsCollideLineSphere(Vec3 vOrg, Vec3 vDir, Vec3 vCenter, float fRad);

bool IsFloatValueEqual(float f1, float f2, float fEpsilon = kTolerance);
bool IsVector3ValueEqual(Vec3 vVec1, Vec3 vVec2, float fEpsilon = kTolerance);

// Covers the share speedBase x speedRatio of the way, and at most all of it.
float FloatNearTo(float fCurrent, float fTarget, float speedBase, float speedRatio);
Vec3 VectorNearTo(Vec3 current, Vec3 target, float speedBase, float speedRatio);

// Moves the value up or down by one to eight times the range.
float RandomRange(float fVal, float fRange);
float ChangeFloatValue(float fVal);

}  // namespace MathUtil

namespace MathHelper {

inline constexpr float Pi = 3.141593f;
inline constexpr float HalfPi = 1.570796f;

// The step is not clamped.
float Lerp(float from, double to, double step);

}  // namespace MathHelper

}  // namespace nv
