#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Panel;
class Widget;

// A counter of hits in a row, whose number slides in anew at each hit. It is wiped away a second after the
// last. The fight's messages do not use it.
class Sub_Combo : public Component {
public:
    void Combo(int combo);  // from five on

    void _Open();
    void _Close() { m_isFadingIn = false; }
    void _End() { m_isOpen = false; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void _Again();
    void StepNumbers();
    void StepPulse();
    void StepPanel();
    Routine _LostComboJudge();
    Routine _LostCombo();
    bool HasTwoDigits() const { return m_count > 9; }

    Slot<Panel> m_panel{this, "m_panel"};
    Slot<Panel> m_slidingPanel{this, "m_slidingPanel"};
    Slots<Widget> m_numbers{this, "m_numbers"};  // two, which take turns
    Slot<Node> m_hit{this, "m_hit"};

    bool m_isOpen = false;
    bool m_isFadingIn = false;
    int m_count = 0;
    int m_incoming = 0;
    float m_sinceHit = 0;
    float m_lastHitTime = 0;  // real
};

}  // namespace nv
