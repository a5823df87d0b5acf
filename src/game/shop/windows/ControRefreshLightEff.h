#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

class Texture;

// A gleam that crosses its node's Picture every few seconds, in real time. The node's name picks the frames.
class ControRefreshLightEff : public Component {
private:
    void OnCreate() override { LoadTextures(); }
    void OnUpdate() override;
    void LoadTextures();

    std::vector<std::shared_ptr<Texture>> texturelist;  // the empty ones are the pause
    float spacetime = 0;                                // for each frame
    float m_sinceFrame = 0;
    std::size_t pictureindex = 0;
};

}  // namespace nv
