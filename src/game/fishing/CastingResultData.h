#pragma once

namespace nv {

// The bonuses of the last cast. They are crossed on purpose: the one shown as rarity makes the fish
// longer, and the one shown as weight makes it rarer.
struct CastingResultData {
    // From the step at which the cast meter stopped, 0 to 10.
    static void SetFromMeter(int index);

    static inline float fAdjustAddition = 0;
    static inline float fAdjustWeightAddition = 0;
};

}  // namespace nv
