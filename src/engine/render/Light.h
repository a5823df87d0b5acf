#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace nv {

// A light for the shaders that are lit by the scene. A directional one shines along its node's z axis.
// Each layer takes the strongest directional light and the two strongest point lights that reach it.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    // Without a directional light, a layer is lit from over the viewer's shoulder.
    static LightSet On(Layer layer, const View& view);

    void Describe(Fields& fields) override;

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = kDaylight;
    float range = 10;
    LayerMask layers;

private:
    // With the default ambient light, this shows a texture in its own colours.
    static constexpr float kDaylight = 0.45f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nv
