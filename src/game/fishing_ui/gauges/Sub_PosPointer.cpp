/*
 * Turns a node's sideways offset into angles in each frame: with the default limits, an x of 160
 * gives a lean of 15 and turns the inner content by -30.
 */
#include "game/fishing_ui/gauges/Sub_PosPointer.h"

namespace nv {

NV_COMPONENT(Sub_PosPointer);

void Sub_PosPointer::OnUpdate() {
    const float lean = AngleMax * tmThis->LocalPosition().x / xMax;
    tmAngleParent->SetLocalEuler({0, 0, lean});
    tmInnerContent->SetLocalEuler({0, 0, -2 * lean});
    tmPointer->SetLocalEuler({0, 0, lean});
}

void Sub_PosPointer::Describe(Fields& fields) {
    fields("AngleMax", AngleMax);
    fields("xMax", xMax);
}

}  // namespace nv
