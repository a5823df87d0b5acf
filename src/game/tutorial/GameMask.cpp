/*
 * Advances its bands after each render of the camera on the same node.
 */
#include "game/tutorial/GameMask.h"

#include "engine/render/Camera.h"

namespace nv {

NV_COMPONENT(GameMask);

void GameMask::OnCreate() {
    GetComponent<Camera>()->afterRender.Add(this, [this](Overlay& overlay) { m_bands.Advance(overlay); });
}

void GameMask::InitMainSprite(int iWidth, int iHeight, Vec3 vec3Pos) {
    // Integer division rounds odd sizes down to even: 93 becomes 92.
    m_bands.SetCutOut(Vec2(iWidth / 2 * 2, iHeight / 2 * 2), vec3Pos);
}

}  // namespace nv
