#pragma once

#include "engine/core/Math.h"

namespace nv {

// Unlike Lerp these go beyond the ends, as overshooting eases need; like it they hit both exactly.
template <class T>
T Blend(T from, T to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

inline Color Blend(Color from, Color to, float share) {
    return {Blend(from.r, to.r, share), Blend(from.g, to.g, share), Blend(from.b, to.b, share),
            Blend(from.a, to.a, share)};
}

inline Quat Blend(Quat from, Quat to, float share) {
    return share == 1 ? to : glm::slerp(from, to, share);
}

}  // namespace nv
