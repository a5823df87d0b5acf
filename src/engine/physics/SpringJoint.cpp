/*
 * Keeps the joint in the live list while it is enabled; the physics step reads that list and does
 * the pulling.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/scene/LiveList.h"

namespace nv {

NV_COMPONENT(SpringJoint);

void SpringJoint::Describe(Fields& fields) {
    fields("spring", spring);
    fields("damper", damper);
    fields("maxDistance", maxDistance);
}

void SpringJoint::OnEnable() {
    LiveList<SpringJoint>::Add(*this);
}

void SpringJoint::OnDisable() {
    LiveList<SpringJoint>::Remove(*this);
}

}  // namespace nv
