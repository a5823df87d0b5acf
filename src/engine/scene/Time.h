#pragma once

// The clocks of the frame loop. Game time is scaled, and stands still at scale 0. Real time is what
// the host says has passed. Both start at 0 and move only between frames.
namespace nv::Time {

inline constexpr float kStep = 1.f / 60;
inline constexpr float kPhysicsStep = 0.02f;

float Delta();  // this frame's game time: kStep times the scale
float Now();
double Exact();  // Now, without the loss of a long run in a float

float RealDelta();
float Real();
double RealExact();

int FrameCount();

float Scale();
void SetScale(float scale);  // from the next frame on

// Whether a moment of Exact or RealExact time has come, give or take the rounding of summed steps.
bool HasReached(double moment);
bool HasReachedReal(double moment);

// For the frame loop.
void Advance(float realDelta);

}  // namespace nv::Time
