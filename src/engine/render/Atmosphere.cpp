/*
 * Holds the ambient and fog values in force in one static, made at first use, apart from each
 * component's own copy.
 */
#include "engine/render/Atmosphere.h"

namespace nv {

NV_COMPONENT(Atmosphere);

Atmosphere::Settings& Atmosphere::Current() {
    static Settings current;
    return current;
}

void Atmosphere::Describe(Fields& fields) {
    fields("ambient", m_settings.ambient);
    fields("fog", m_settings.fog);
    fields("fogColor", m_settings.fogColor);
    fields("fogDensity", m_settings.fogDensity);
}

}  // namespace nv
