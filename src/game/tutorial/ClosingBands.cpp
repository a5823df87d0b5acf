/*
 * Animates a dark frame closing on a rectangle. SetCutOut stores the target as shares of the
 * screen, Start lets Advance run, and each Advance adds a shrinking step to the progress and
 * draws, until Stop resets it for the next run.
 */
#include "game/tutorial/ClosingBands.h"

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Widget.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr Color kDark{0.01f, 0.04f, 0.1f, 0.62f};
constexpr float WeXo_HoldTime = 0.8f;
// Each frame takes this fraction off the step: the bands hardly slow down until they are nearly there.
constexpr float kCruiseBrake = 300;
constexpr float kArrivalBrake = 5;
constexpr float kArrivalShare = 0.9f;

}  // namespace

ClosingBands::ClosingBands(float speed) : m_speed(speed) {
    WeXo_Material.SetColor(kDark);
}

void ClosingBands::SetCutOut(Vec2 size, Vec3 worldCentre) {
    const Vec2 centre(PreStart::Instance()->UI_camera->WorldToViewportPoint(worldCentre));
    // A cut-out 200 wide on a screen of 1000 has a half of 0.1; centred at 0.5 it spans 0.4 to
    // 0.6.
    const Vec2 half = size / 2.0f / Vec2(PreStart::ScreenWidth(), PreStart::ScreenHeight());
    WeXo_MainSprite_LeftDown = centre - half;
    WeXo_MainSprite_RightUp = centre + half;
}

void ClosingBands::SetCutOut(const Widget& widget) {
    SetCutOut(widget.Size(), widget.GetNode().Position());
}

void ClosingBands::Stop() {
    WeXo_Draw_Begin = false;
    WeXo_SustainUpTime = 0;
    WeXo_TimeController = kFirstStep;
}

void ClosingBands::Advance(Overlay& overlay) {
    if (!WeXo_Draw_Begin) return;
    const bool isArriving = WeXo_SustainUpTime > kArrivalShare * WeXo_HoldTime;
    // While arriving, each step is 4/5 of the last, so all later steps together add only four
    // times the current one. At speed 1 that is about 0.07 on top of 0.73, just enough to reach
    // 0.8. Changed brakes or speeds must keep this sum large enough, or the bands never finish.
    WeXo_TimeController -= WeXo_TimeController / (isArriving ? kArrivalBrake : kCruiseBrake);
    WeXo_SustainUpTime += m_speed * WeXo_TimeController;
    if (WeXo_SustainUpTime >= WeXo_HoldTime) return Stop();
    Draw(overlay, WeXo_SustainUpTime / WeXo_HoldTime);
}

void ClosingBands::Draw(Overlay& overlay, float closed) const {
    const Vec2 leftDown = WeXo_MainSprite_LeftDown * closed;
    // With the corner at 0.6 and closed at 0.5 the edge lies at 1 - 0.4 * 0.5 = 0.8.
    const Vec2 rightUp = Vec2(1) - (Vec2(1) - WeXo_MainSprite_RightUp) * closed;
    const Vec2 leftUp{leftDown.x, rightUp.y};
    const Vec2 rightDown{rightUp.x, leftDown.y};
    // The four quads meet along the diagonals without overlapping, which would show as darker
    // patches in the translucent colour.
    overlay.ScreenQuad({Vec2(0, 0), leftDown, rightDown, Vec2(1, 0)}, WeXo_Material);
    overlay.ScreenQuad({Vec2(0, 0), Vec2(0, 1), leftUp, leftDown}, WeXo_Material);
    overlay.ScreenQuad({rightDown, rightUp, Vec2(1, 1), Vec2(1, 0)}, WeXo_Material);
    overlay.ScreenQuad({leftUp, Vec2(0, 1), Vec2(1, 1), rightUp}, WeXo_Material);
}

}  // namespace nv
