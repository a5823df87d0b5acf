#pragma once

#include "engine/core/Math.h"

namespace nv {

// One of the nine landmarks of a rectangle.
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PivotShare(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace nv
