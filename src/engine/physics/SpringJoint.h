#pragma once

#include "engine/physics/PointBody.h"

namespace nv {

// Pulls its node's body and another towards each other while they are more than maxDistance apart.
// It is slack while the other is missing or inactive.
class SpringJoint : public Component {
public:
    // Added if the node has none.
    PointBody& Body() const { return *GetNode().GetOrAddComponent<PointBody>(); }

    void Describe(Fields& fields) override;

    OptionalSlot<PointBody> connectedBody{this, "connectedBody"};
    float spring = 10;    // force for each unit of stretch
    float damper = 0.2f;  // force for each unit of speed between the two
    float maxDistance = 0;

private:
    void OnCreate() override { Body(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nv
