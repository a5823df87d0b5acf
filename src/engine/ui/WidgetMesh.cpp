/*
 * Collects the corners that a widget draws and grows the bounds with every corner added, so the
 * two stay in step as long as changes go through these methods.
 */
#include "engine/ui/WidgetMesh.h"

namespace nv {

// The texture, shader and pixel snapping stay as they were.
void WidgetMesh::Clear() {
    vertices.clear();
    bounds = {};
}

void WidgetMesh::AddQuad(const std::array<QuadVertex, 4>& corners) {
    for (const QuadVertex& corner : corners) {
        vertices.push_back(corner);
        bounds.Include(Vec2(corner.position));
    }
}

void WidgetMesh::AddBox(const Box& box, const Box& uv, PackedColor color) {
    const auto corner = [&](Vec2 share) { return QuadVertex{Vec3(box.At(share), 0), uv.At(share), color}; };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

}  // namespace nv
