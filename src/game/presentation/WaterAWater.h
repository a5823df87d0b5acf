#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace nv {

// Animates a water surface from frames that lie in a grid on one or more sheets. Add it disabled
// beside the surface's MeshRenderer, set the grid, call LoadOn, then enable it.
class WaterAWater : public Component {
public:
    void LoadOn(std::vector<TexturePtr> textures);
    void Pause() { m_bPause = true; }
    void Resume() { m_bPause = false; }

    int m_iTexNum = 3;
    int m_iTotRowNum = 4;
    int m_iTotColumnNum = 4;
    int m_iAniFramePerSec = 30;
    // Only the ratios of these three matter, so the sheets may have any resolution.
    float m_fTotTexSize = 2048;
    float m_fUnitTexSize = 512;
    float m_fPadding = 0;
    Color m_clrAdd = kWhite;

private:
    void OnStart() override;
    void OnUpdate() override;
    void StepCell();

    std::vector<TexturePtr> m_texSprite;
    MaterialPtr m_matSprite;
    bool m_bPause = false;
    float m_fAccumAniTime = 0;
    int m_iColumnCnt = 0;
    int m_iRowCnt = 0;
    int m_iTexCnt = 0;
};

}  // namespace nv
