#pragma once

#include "engine/scene/Component.h"
#include "game/tutorial/ClosingBands.h"

namespace nv {

// Dark bands that close in on a catch with a drop. It sits on the interface's camera.
class GameMask : public Component {
public:
    void InitMainSprite(int iWidth, int iHeight, Vec3 vec3Pos);
    void ClickGameMaskSprite() { m_bands.Start(); }

private:
    void OnCreate() override;

    ClosingBands m_bands;
};

}  // namespace nv
