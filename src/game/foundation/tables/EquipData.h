#pragma once

namespace nv {

// The fixed tuning of equipment in a fight.
struct EquipData {
    // Tension gained by a turn of the reel at an empty and at a full gauge: normally, and on a groggy fish.
    static constexpr float F1MaxTensConst = 0.19f;
    static constexpr float F1MinTensConst = 0.01f;
    static constexpr float fGroggyMaxTensConst = 0.17f;
    static constexpr float fGroggyMinTensConst = 0.01f;

    // This range of power is mapped onto the range of the reel-in ratio and that of the run-away ratio.
    static constexpr float fSecPowerMin = 0.0198f;
    static constexpr float fSecPowerMax = 54221;
    static constexpr float fGearRatioMin = 0.001f;
    static constexpr float fGearRatioMax = 0.005f;
    static constexpr float fInvGearRatioMin = 0.1f;
    static constexpr float fInvGearRatioMax = 3;

    // The full scale of the tension gauge, in units of power.
    static constexpr float fTensionConst = 5;
};

}  // namespace nv
