#pragma once

namespace nv {

// The tuning that the parts of a fishing session share.
struct InGameData {
    static constexpr float fLineBreakTime = 0.13f;  // the line stands this long at full tension
    static constexpr float fChaseHSpeed = 0.1f;
    static constexpr float fChaseSoftVSpeed = 0.5f;
    static constexpr float fFishJumpDepth = -1;
    static constexpr float fUnderWaterDepth = -0.3f;  // just under the surface

    static inline float fPowerZoneRatio = 0.9f;  // where the gauge's power zone begins; set by the stage
    static inline bool bInputLock = false;       // the reel and the stun skill ignore the player
};

}  // namespace nv
