#pragma once

#include "engine/scene/Component.h"

namespace nv {

class OnclickEnhance;

// A compass needle that swings less and less, and then starts over. Two buttons start and stop it.
class ComPassAnima : public Component {
public:
    void _CompassAnimaStart() { _bRotate = true; }
    void _CompassAnimaStop();

    void Describe(Fields& fields) override { fields("m_fAngleInterval", m_fAngleInterval); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void _SetCompassAngle(float degrees);

    Slot<Node> m_tmComPassUp{this, "m_tmComPassUp"};
    Slot<OnclickEnhance> m_btnAnimaStart{this, "m_btnAnimaStart"};
    Slot<OnclickEnhance> m_btnAnimaStop{this, "m_btnAnimaStop"};
    float m_fAngleInterval = 6;  // degrees in each frame
    float _fAnlgle = 0;
    int _iGear = 0;  // which turning point is next
    bool _bRotate = false;
    bool _bDir = true;  // the angle is growing
};

}  // namespace nv
