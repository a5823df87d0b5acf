/*
 * A half-line; the distance given to At is a true length because direction has length 1.
 */
#pragma once

#include "engine/core/Math.h"

namespace nv {

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;  // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace nv
