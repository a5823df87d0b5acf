#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace nv {

class Overlay;
class Widget;

// Four dark bands that close in from the edges of the screen on a cut-out and then vanish, to draw the eye
// there. They are drawn over the interface and take no taps.
class ClosingBands {
public:
    explicit ClosingBands(float speed = 1);

    // The cut-out stays where it was set. Sizes are interface units.
    void SetCutOut(Vec2 size, Vec3 worldCentre);
    void SetCutOut(const Widget& widget);

    void Start() { WeXo_Draw_Begin = true; }  // bands that are on their way carry on
    void Stop();
    bool IsRunning() const { return WeXo_Draw_Begin; }

    // One frame of the animation, if it runs.
    void Advance(Overlay& overlay);
    // From 0, at the edges of the screen, to 1, at the cut-out.
    void Draw(Overlay& overlay, float closed) const;

private:
    static constexpr float kFirstStep = 0.02f;

    Material WeXo_Material;
    float m_speed;
    Vec2 WeXo_MainSprite_LeftDown{0.5f, 0.5f};  // as shares of the screen
    Vec2 WeXo_MainSprite_RightUp{0.5f, 0.5f};
    bool WeXo_Draw_Begin = false;
    float WeXo_SustainUpTime = 0;
    float WeXo_TimeController = kFirstStep;
};

}  // namespace nv
