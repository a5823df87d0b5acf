#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/theme/ThemeModel.h"

namespace nv {

// Santa and his reindeer: a flipbook that crosses the sky every two minutes, there and back in turn.
// His flights end with his node.
class SantaClaus : public Component {
public:
    void Init(MaterialPtr material, std::vector<TexturePtr> frames);

private:
    void OnUpdate() override;
    void TextureRun();
    Routine MoveAndDisappear();
    Routine MoveAndAppear();
    Routine Fly(Vec3 from, Vec3 to, Vec3 scale, Vec3 eulerAngles);
    Wait FadeTo(float alpha);

    MaterialPtr m_material;
    std::vector<TexturePtr> SantaClausTextureList;
    std::size_t pictureindex_SantaClaus = 0;
    float m_sinceFrame = 0;
    float santaClausTimer = 20;
    ThemeState santaClausState = ThemeState::State_1;
};

}  // namespace nv
