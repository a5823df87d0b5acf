#pragma once

#include <array>

#include "engine/core/Math.h"

namespace nv {

// The fixed values of rod, lure and line. The water is the plane y = 0 and lies towards +z.
struct SpecialData {
    static constexpr float fDamageConst = 10;
    static constexpr float fDrivingStdDist = 10;   // the weakest cast reaches this far
    static constexpr float fCastLureDist = 9.12f;  // the lure's z at the full distance of a cast

    static constexpr int nRodBoneNum = 7;
    static constexpr int nRodGuideNum = 6;
    // The z angles of the bones from the butt to the tip: slack, and fully bent.
    static constexpr std::array<float, nRodBoneNum> fRodBonePullStartRot{270, 1, 1, 2.5f, 3, 3.5f, 5};
    static constexpr std::array<float, nRodBoneNum> fRodBonePullEndRot{230, 12, 12, 12, 12, 12, 12};
    static constexpr Vec3 vRodInitPos{-0.26f, 3, 0.372f};
    static constexpr Vec3 vRodInitRot{56, 8, 5.9f};
    static constexpr Vec3 vRodCastStartRot{10, 5, 360};  // the top of the wind-up
    static constexpr Vec3 vRodCastEndRot{74, 0, 0};
    static constexpr Vec3 vRodJerkLeftPos{-3, 3.3f, -0.5f};
    static constexpr Vec3 vRodJerkRightPos{3, 3.3f, -0.5f};
    static constexpr Vec3 vRodPullOffset{-0.2959485f, 3.15455f, 0.4550778f};

    static constexpr Vec3 vWatingLurePos{-0.2421961f, -0.3f, 9.139211f};
    // The lure while it hangs from the tip.
    static constexpr float fLureInitMass = 0.001f;
    static constexpr float fLureInitDrag = 7.5f;
    static constexpr float fLureInitSpringForce = 0.3f;
    static constexpr float fLureInitSpringDamper = 0.001f;
    static constexpr float fLureInitSpringMaxDist = 0.01f;
    // The lure in flight.
    static constexpr float fLureMass = 0.5f;
    static constexpr float fLureDrag = 0;
    static constexpr float fLureSpringForce = 0.1f;
    static constexpr float fLureSpringDamper = 0.01f;
    static constexpr float fLureSpringMaxDist = 0.01f;

    // The chain of points that the line hangs on.
    static constexpr int nLineNum = 15;
    static constexpr float fSpringMass = 0.0003f;
    static constexpr float fSpringDrag = 7.9f;
    static constexpr float fSpringForce = 0.09f;
    static constexpr float fSpringDamper = 0.01f;
    static constexpr float fSpringMaxDist = 0.01f;

    static constexpr Color colorLine01{0, 1, 0, 1};
    static constexpr Color colorLine02{0, 1, 1, 1};
    static constexpr Color colorLine03{1, 0.4f, 0, 1};
    static constexpr Color colorLine04{1, 1, 0, 1};
    static constexpr Color colorLine05{0.392157f, 0, 1, 1};
};

}  // namespace nv
