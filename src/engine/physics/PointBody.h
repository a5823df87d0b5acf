#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A mass without size or spin that gravity, forces and springs move, and that passes through everything.
// Its place is its node's, so code may move it at any time.
class PointBody : public Component {
public:
    // Acts for the length of the next physics step.
    void AddForce(Vec3 force) { m_force += force; }

    void Describe(Fields& fields) override;

    float mass = 1;
    float drag = 0;  // the share of its speed that it loses in a second
    bool useGravity = true;
    bool kinematic = false;  // moved only by code
    Vec3 velocity = kZero;

private:
    friend class PhysicsStep;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 m_force = kZero;
};

}  // namespace nv
