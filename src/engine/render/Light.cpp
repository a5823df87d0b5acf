/*
 * Picks the lights that one layer is drawn with. Enabled lights stand in a LiveList, kept up by
 * OnEnable and OnDisable; On walks it once and fills a LightSet that starts out with the
 * atmosphere's values and the studio light.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/Atmosphere.h"
#include "engine/scene/LiveList.h"

namespace nv {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

float Strength(Vec3 color) {
    return color.r + color.g + color.b;
}

}  // namespace

NV_COMPONENT(Light);

LightSet Light::On(Layer layer, const View& view) {
    const Atmosphere::Settings& air = Atmosphere::Current();
    LightSet set{.ambient = Rgb(air.ambient),
                 .towardsSun = TowardsStudioLight(view),
                 .sunColor = Vec3(kDaylight),
                 .fogColor = Rgb(air.fogColor),
                 .fogDensity = air.fog ? air.fogDensity : 0};
    // The first directional light replaces the studio light even when it is weaker: colour (1, 1,
    // 1) at intensity 0.1 has strength 0.3, against 3 * 0.45 = 1.35. Later ones must be stronger
    // than the one held.
    bool hasSun = false;
    for (const Ref<Light>& light : LiveList<Light>::All()) {
        if (!light->layers.Has(layer)) continue;
        const Vec3 color = Rgb(light->color) * light->intensity;
        if (light->kind == Kind::Point) {
            // The weakest slot gives way to a stronger light, so one pass leaves the strongest:
            // with 1.2 and 0.5 held, 0.9 replaces the 0.5.
            auto& weakest = *std::ranges::min_element(
                set.points, {}, [](const auto& point) { return Strength(point.color); });
            if (light->range > 0 && Strength(color) > Strength(weakest.color))
                weakest = {light->GetNode().Position(), color, light->range};
        } else if (!std::exchange(hasSun, true) || Strength(color) > Strength(set.sunColor)) {
            set.towardsSun = -light->GetNode().Forward();
            set.sunColor = color;
        }
    }
    return set;
}

void Light::Describe(Fields& fields) {
    fields("kind", kind);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("layers", layers);
}

void Light::OnEnable() {
    LiveList<Light>::Add(*this);
}

void Light::OnDisable() {
    LiveList<Light>::Remove(*this);
}

}  // namespace nv
