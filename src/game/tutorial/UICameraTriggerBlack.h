#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/tutorial/ClosingBands.h"

namespace nv {

// The interface camera's mask, which every guide shares. A tap beside the control that a guide means makes
// the dark close in on that control.
class UICameraTriggerBlack : public Component {
public:
    static Ref<UICameraTriggerBlack> Instance();

    void WeXo_InitMainSprite(Ref<Widget> mainWidget) { m_bands.SetCutOut(*mainWidget); }
    void WeXo_ClickGameMaskSprite() { m_bands.Start(); }
    void WeXo_HideGameMaskSprite(bool isShow) { WeXo_Draw_Hide = isShow; }
    bool IsClosingIn() const { return m_bands.IsRunning(); }

    void Describe(Fields& fields) override;

private:
    static constexpr float kSpeed = 1.1f;

    void OnCreate() override;
    void Draw(Overlay& overlay);

    ClosingBands m_bands{kSpeed};
    Material WeXo_MaterialLine;
    bool WeXo_Draw_Hide = false;  // all but the cut-out stays dark
    bool WeXo_Draw_Line = false;
    Vec2 LineStartPos{0, 0};  // as shares of the screen
    Vec2 LineEndPos{0, 0};
};

}  // namespace nv
