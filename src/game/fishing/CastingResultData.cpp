/*
 * Turns the step of the cast meter into two static bonuses, the second being two thirds of the
 * first.
 */
#include "game/fishing/CastingResultData.h"

namespace nv {

void CastingResultData::SetFromMeter(int index) {
    constexpr float kPerStep = 0.01f;
    constexpr float kPerfect = 0.09f;
    fAdjustAddition = static_cast<float>(index) * kPerStep;
    // Steps 2 and 3 both give 0.02, and step 9 gives 0.08.
    if (index >= 3) fAdjustAddition -= kPerStep;
    if (index >= 10) fAdjustAddition = kPerfect;
    fAdjustWeightAddition = 2 * fAdjustAddition / 3;
}

}  // namespace nv
