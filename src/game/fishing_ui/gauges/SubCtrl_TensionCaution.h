#pragma once

#include "engine/scene/Component.h"
#include "game/fishing_ui/gauges/GaugeStates.h"

namespace nv {

class Widget;

// Warns of a line that is going slack or about to snap, the more strongly the nearer it is.
class SubCtrl_TensionCaution : public Component {
public:
    static constexpr float kLow = 0.2f;
    static constexpr float kHigh = 0.85f;

    // Out also holds the tension at zero, until Safety.
    void JudgeState(Tension_CautionState eState);
    Tension_CautionState State() const { return _eCautionState; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void DoSafety(float ratio);
    void Warn(Widget& picture, float excess);

    Slot<Widget> m_sprLow{this, "m_sprLow"};
    Slot<Widget> m_sprHigh{this, "m_sprHigh"};
    Slot<Widget> m_sprScreen{this, "m_sprScreen"};
    Tension_CautionState _eCautionState = Tension_CautionState::Nil;
};

}  // namespace nv
