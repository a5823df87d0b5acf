#include "game/presentation/WaterAWater.h"

#include "engine/render/MeshRenderer.h"

namespace nv {

NV_COMPONENT(WaterAWater);

void WaterAWater::LoadOn(std::vector<TexturePtr> textures) {
    if (textures.empty()) return;
    m_texSprite = std::move(textures);
    // The water turns through its pictures in the fight, where each would be read in the frame that first
    // shows it (8 ms for 1024 x 1024): they go up behind the loading screen with the first.
    for (const TexturePtr& picture : m_texSprite) Texture::NoteAskedFor(picture);
    m_matSprite = GetComponent<MeshRenderer>()->GetMaterial();
    m_matSprite->SetMainTexture(m_texSprite.front());
}

// Narrows the mesh to the top left cell; from then on the texture offset picks the cell.
void WaterAWater::OnStart() {
    m_bPause = false;
    const Ref<MeshRenderer> surface = GetComponent<MeshRenderer>();
    m_matSprite = surface->GetMaterial();
    m_matSprite->SetColor(m_clrAdd);
    const float cell = m_fUnitTexSize / m_fTotTexSize;
    std::vector<Vec2> uvs = surface->GetMesh()->Uvs();
    for (Vec2& uv : uvs) uv = uv * cell + Vec2(0, 1 - cell);
    surface->SetMesh(surface->GetMesh()->WithUvs(uvs));
}

void WaterAWater::OnUpdate() {
    if (m_bPause) return;
    m_fAccumAniTime += Time::Delta();
    if (m_fAccumAniTime < 1.f / m_iAniFramePerSec || m_texSprite.empty()) return;
    m_fAccumAniTime = 0;
    StepCell();
    const float cellStep = (m_fUnitTexSize + m_fPadding) / m_fTotTexSize;
    m_matSprite->SetTextureOffset(Material::kMainTexture, cellStep * Vec2(m_iColumnCnt, -m_iRowCnt));
}

void WaterAWater::StepCell() {
    if (++m_iColumnCnt < m_iTotColumnNum) return;
    m_iColumnCnt = 0;
    if (++m_iRowCnt < m_iTotRowNum) return;
    m_iRowCnt = 0;
    // A bundle may hold fewer sheets than were promised.
    m_iTexCnt = (m_iTexCnt + 1) % Clamp(m_iTexNum, 1, static_cast<int>(m_texSprite.size()));
    m_matSprite->SetMainTexture(m_texSprite[m_iTexCnt]);
}

}  // namespace nv
