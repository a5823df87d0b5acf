/*
 * Keeps two clocks as file-wide state that Advance moves once a frame and the other functions
 * read. Game time grows by a fixed step times the scale, whatever the frame really took, so a slow
 * frame slows the game instead of making it jump.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace nv::Time {
namespace {

constexpr double kSlack = 1e-5;

float scale = 1;
float delta = kStep;
float realDelta = kStep;
double now = 0;
double real = 0;
int frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}
float Now() {
    return static_cast<float>(now);
}
double Exact() {
    return now;
}
float RealDelta() {
    return realDelta;
}
float Real() {
    return static_cast<float>(real);
}
double RealExact() {
    return real;
}
int FrameCount() {
    return frameCount;
}
float Scale() {
    return scale;
}
void SetScale(float value) {
    scale = std::max(value, 0.f);
}
bool HasReached(double moment) {
    return now + kSlack >= moment;
}
bool HasReachedReal(double moment) {
    return real + kSlack >= moment;
}

void Advance(float elapsed) {
    ++frameCount;
    // Uses the scale as it stands now, so a SetScale during a frame leaves that frame's Delta as
    // it was.
    delta = kStep * scale;
    realDelta = elapsed;
    now += delta;
    real += elapsed;
}

}  // namespace nv::Time
