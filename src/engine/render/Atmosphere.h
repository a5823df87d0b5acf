#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The ambient light and the fog. Code may change Current at any time; a scene that does so carries this
// component, which sets its own values when it appears and puts the defaults back when it goes.
class Atmosphere : public Component {
public:
    struct Settings {
        Color ambient{0.55f, 0.55f, 0.55f, 1};
        bool fog = false;
        Color fogColor = kWhite;
        float fogDensity = 0.01f;  // exponential, by the unit of distance from the camera
    };

    static Settings& Current();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Current() = m_settings; }
    void OnDisable() override { Current() = {}; }

    Settings m_settings;
};

}  // namespace nv
