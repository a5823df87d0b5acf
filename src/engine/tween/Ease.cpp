/*
 * Shapes the motion of tweens by mapping a share of time to a share of the way. The plain curves
 * start slowly or, for the two Settle functions, arrive and then swing or bounce. Out and InOut
 * derive the other variants from a slow start, and Eased picks the curve and pins both ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace nv {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kHalfTurn / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Reaches 1 first at t = 0.075, stands at about 1.35 at 0.15 and then swings ever less.
float SettleElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDecay = 10;
    return 1 - std::exp2(-kDecay * t) * std::cos(t * 2 * kHalfTurn / kPeriod);
}

// A fall and three bounces, each a parabola around its peak.
float SettleBounce(float t) {
    struct Arc {
        float until, peakTime, peak;
    };
    // Times are in units of the first fall. Neighbouring arcs meet at 1, and at t = 0.5 the time
    // is 1.375, which gives 0.125 squared + 0.75 = 0.766.
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float time = t * kArcs[3].until;
    for (const Arc& arc : kArcs) {
        if (time < arc.until) {
            return Quad(time - arc.peakTime) + arc.peak;
        }
    }
    return 1;
}

// Plays the curve from its end and upside down: Out(Quad, 0.25) is 1 - 0.5625 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The elastic curve does not land exactly on 1 by itself, so the ends are settled before any
    // curve runs.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return SettleElastic(t);
        case Ease::OutBounce: return SettleBounce(t);
    }
    return t;
}

}  // namespace nv
