/*
 * Lists the body for the physics step while it is enabled, and describes its settings.
 */
#include "engine/physics/PointBody.h"

#include "engine/scene/LiveList.h"

namespace nv {

NV_COMPONENT(PointBody);

void PointBody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("useGravity", useGravity);
    fields("kinematic", kinematic);
}

void PointBody::OnEnable() {
    LiveList<PointBody>::Add(*this);
}

void PointBody::OnDisable() {
    LiveList<PointBody>::Remove(*this);
    // A body enabled again starts at rest, without forces left over.
    velocity = m_force = kZero;
}

}  // namespace nv
