/*
 * Runs the game's frames back to back, by count or by seconds rounded to whole steps of
 * Time::kStep.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Frame.h"

namespace nv {

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run();
}

// Of real time.
inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Time::kStep));
}

}  // namespace nv
