#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Flips the sprite on its node between two frames: "cast_0" and "cast_1", for a sprite named like either.
class AutoPlaySprite : public Component {
public:
    void Describe(Fields& fields) override { fields("frameCount", frameCount); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    std::string m_stem;
    int frameCount = 2;  // a second
};

}  // namespace nv
