#pragma once

#include "engine/scene/Component.h"

namespace nv {

class ImageWidget;

// A bar bent into an arc. The handle turns about the arc's centre with the value and carries the needle.
// The target, below it, is turned back by as much. A bar that fills up behind its needle names its `fill`.
class SubCtrl_BendValue : public Component {
public:
    float ValueTo() const { return m_fValue; }
    void SetValueTo(float value);  // kept within 0 and 1

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override { SetValueTo(m_fValue); }

    Slot<Node> Handle{this, "Handle"};
    Slot<Node> Target{this, "Target"};
    OptionalSlot<ImageWidget> m_fill{this, "fill"};
    float m_fRotationMin = 40;  // the handle is upright when full, and turned by max - min when empty
    float m_fRotationMax = -40;
    float m_fValue = 0;
};

}  // namespace nv
