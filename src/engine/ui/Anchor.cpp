/*
 * Turns a side into a distance from the screen's centre and writes it to the local x and y,
 * keeping z.
 */
#include "engine/ui/Anchor.h"

#include "engine/ui/UiRoot.h"

namespace nv {

NV_COMPONENT(Anchor);

void Anchor::Describe(Fields& fields) {
    fields("side", m_side);
    fields("offset", m_offset);
}

void Anchor::OnEnable() {
    // On a 1280 wide screen a share of 1 gives 640 and 0.5 gives 0, which counts as no edge.
    const Vec2 edge = (PivotShare(m_side) - 0.5f) * UiRoot::ScreenSize();
    Vec3 position = GetNode().LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (edge[axis] != 0) position[axis] = edge[axis] + m_offset[axis];
    }
    GetNode().SetLocalPosition(position);
}

}  // namespace nv
