#pragma once

#include <array>

#include "engine/core/Math.h"

namespace nv {

// The fixed tuning of the fight and of the landing. "Long" values are for a special fish, "Short" ones
// for all others; "Min" and "Max" are the ends of a range over the fish's size.
struct FishDefData {
    static constexpr const char* DefPlaceID = "Map_0001_01";

    static constexpr float fMinHP = 0.01f;
    static constexpr float fMaxHP = 4879909;
    static constexpr float fMaxPower = 10;
    static constexpr float fRunAwayMinDist = 20;
    static constexpr float fRunAwayMaxDist = 1000;
    static constexpr float fRunAwayMinSpeed = 10;
    static constexpr float fRunAwayMaxSpeed = 200;
    static constexpr float fLittleFishLen = 0.6f;  // up to this length a fish counts as small
    static constexpr float fNearZoneDist = 10.5f;  // closer than this, the fish is in front of the player
    static constexpr float fStunTime = 2;
    static constexpr float fInvStunTime = 100 / fStunTime;  // stun power drained in a second

    // By FIGHTING_LOOPSTATE: reeling in when far and when near, letting go, and the fish's pull.
    using ByCycle = std::array<float, 10>;
    static constexpr ByCycle fReelingDistConst{0.15f, 0.03f, 0.025f, 2, 2, 1.5f, 0.005f, 0.005f, 0.5f, 0.25f};
    static constexpr ByCycle fRealZoneReelingDistConst{0.75f,  0.5f,  0.5f,  0.765f, 0.765f,
                                                       0.765f, 0.25f, 0.25f, 0.75f,  0.75f};
    static constexpr ByCycle fReleDistConst{1.5f, 5.5f, 10, 1, 1, 0.5f, 20, 20, 0.5f, 3};
    static constexpr ByCycle fReelTensConst{1, 2, 2, 0.5f, 0.5f, 0.12f, 1, 1, 1, 3};

    // The lift out of the water.
    static constexpr float fLiftingLongTime = 1.3f, fLiftingShortTime = 1.15f;
    static constexpr float fLiftTimeSpeed = 1;  // how fast the time scale eases towards 0
    static constexpr float fAniSpeedLongMax = 1, fAniSpeedLongMin = 0.5f;
    static constexpr float fAniSpeedShortMax = 1.3f, fAniSpeedShortMin = 0.5f;
    static constexpr float fLiftHeightLongMax = 4.74f, fLiftHeightLongMin = 4.25f;
    static constexpr float fLiftHeightShortMax = 4.74f, fLiftHeightShortMin = 4.15f;
    static constexpr float fLiftSpeedLongMax = 2.1f, fLiftSpeedLongMin = 4.3f;
    static constexpr float fLiftSpeedShortMax = 2.1f, fLiftSpeedShortMin = 5;

    // The camera meanwhile.
    static constexpr float fLiftCamSpeedLongMax = 1.7f, fLiftCamSpeedLongMin = 1.7f;
    static constexpr float fLiftCamSpeedShortMax = 1.9f, fLiftCamSpeedShortMin = 2.1f;
    static constexpr float fCamRotLongMaxZ = 25, fCamRotLongMinZ = 27.5f;
    static constexpr float fCamRotShortMaxZ = 25, fCamRotShortMinZ = 27.5f;
    static constexpr float fCamRotSpeedLongMaxZ = 2.1f, fCamRotSpeedLongMinZ = 3;
    static constexpr float fCamRotSpeedShortMaxZ = 2.1f, fCamRotSpeedShortMinZ = 3;

    // Where the fish comes up: ahead, to the left and to the right; and where its mouth then hangs.
    static constexpr Vec3 vLandFishPosC{-0.365f, 0, 1.509343f};
    static constexpr Vec3 vLandFishPosL{-0.565f, 0, 1.509343f};
    static constexpr Vec3 vLandFishPosR{-0.165f, 0, 1.509343f};
    static constexpr Vec3 vLandMouthPosMax{-0.08f, 3.769123f, 0.7097519f};
    static constexpr Vec3 vLandMouthPosMin{-0.08f, 3.769123f, 0.7097519f};
};

}  // namespace nv
