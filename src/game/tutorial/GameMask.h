#pragma once

#include "engine/core/NotYet.h"
#include "engine/scene/Component.h"

namespace nv {

// Dark bands that close in on a catch with a drop. It sits on the interface's camera.
class GameMask : public Component {
public:
    void InitMainSprite(int /*iWidth*/, int /*iHeight*/, Vec3 /*vec3Pos*/) {
        NotYet("GameMask::InitMainSprite");
    }
    void ClickGameMaskSprite() { NotYet("GameMask::ClickGameMaskSprite"); }
};

}  // namespace nv
