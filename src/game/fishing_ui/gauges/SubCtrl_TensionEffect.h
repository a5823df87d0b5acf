#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class POWERZONE_Effect_STATE { InvalidState = -1, PowerZone, PostPowerZone };

// The flash at the gauge's upper end as the tension enters the power zone.
class SubCtrl_TensionEffect : public Component {
public:
    void BeginPowerZone() { PowerZoneStateTo(POWERZONE_Effect_STATE::PowerZone); }
    void PowerZoneStateTo(POWERZONE_Effect_STATE eState) { m_ePowerZoneAniState = eState; }

private:
    void OnUpdate() override;
    void UpdatePowerZone();
    void UpdatePostPowerZone();

    Slot<Node> m_sprPowerZoneEffect{this, "m_sprPowerZoneEffect"};
    POWERZONE_Effect_STATE m_ePowerZoneAniState = POWERZONE_Effect_STATE::InvalidState;
    float m_fAccumTime = 0;
};

}  // namespace nv
