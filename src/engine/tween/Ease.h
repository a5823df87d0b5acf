#pragma once

namespace nv {

// How a tween spreads its motion over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// Maps a share of the time to a share of the way: exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace nv
