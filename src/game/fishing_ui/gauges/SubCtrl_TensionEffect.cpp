/*
 * Shows a sprite for about 0.3 s after BeginPowerZone: one update switches it on and zeroes the
 * time, and later ones count until it goes off.
 */
#include "game/fishing_ui/gauges/SubCtrl_TensionEffect.h"

namespace nv {

namespace {

constexpr float kFlashSeconds = 0.3f;

}  // namespace

NV_COMPONENT(SubCtrl_TensionEffect);

void SubCtrl_TensionEffect::OnUpdate() {
    switch (m_ePowerZoneAniState) {
        case POWERZONE_Effect_STATE::InvalidState: return;
        case POWERZONE_Effect_STATE::PowerZone: return UpdatePowerZone();
        case POWERZONE_Effect_STATE::PostPowerZone: return UpdatePostPowerZone();
    }
}

void SubCtrl_TensionEffect::UpdatePowerZone() {
    // Zeroed on each entry, so a new BeginPowerZone during a flash gives it its full time again.
    m_fAccumTime = 0;
    m_sprPowerZoneEffect->SetActive(true);
    PowerZoneStateTo(POWERZONE_Effect_STATE::PostPowerZone);
}

void SubCtrl_TensionEffect::UpdatePostPowerZone() {
    m_fAccumTime += Time::Delta();
    if (m_fAccumTime <= kFlashSeconds) return;
    m_sprPowerZoneEffect->SetActive(false);
    PowerZoneStateTo(POWERZONE_Effect_STATE::InvalidState);
}

}  // namespace nv
