#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A bar bent into an arc. The handle turns about the arc's centre with the value; it clips the target, which
// is turned back by as much and so stands still. What else the handle carries is a needle.
class SubCtrl_BendValue : public Component {
public:
    float ValueTo() const { return m_fValue; }
    void SetValueTo(float value);  // kept within 0 and 1

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override { SetValueTo(m_fValue); }

    Slot<Node> Handle{this, "Handle"};
    Slot<Node> Target{this, "Target"};
    float m_fRotationMin = 40;  // the handle is upright when full, and turned by max - min when empty
    float m_fRotationMax = -40;
    float m_fValue = 0;
};

}  // namespace nv
