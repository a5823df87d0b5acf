/*
 * Works out a widget's box from its given size, content and pivot, and keeps its mesh until the
 * look or the density outdates it. Alpha and depth stay out of the mesh, as UiTree reads them in
 * each update.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"

namespace nv {

NV_COMPONENT(Widget);

Vec2 Widget::Size() const {
    const Vec2 given = GivenSize();
    if (given.x != kUnset && given.y != kUnset) return given;
    const Vec2 content = ContentSize();
    // Each side falls back by itself: a given (-1, 40) with content (120, 30) makes (120, 40).
    return {given.x == kUnset ? content.x : given.x, given.y == kUnset ? content.y : given.y};
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetWidth(float width) {
    // Raised to 0 at least, so that a negative width cannot pass for kUnset.
    ChangeLook(m_size.x, std::max(width, 0.f));
}

void Widget::SetHeight(float height) {
    ChangeLook(m_size.y, std::max(height, 0.f));
}

void Widget::UseNaturalSize() {
    SetSize(ContentSize());
}

void Widget::SetPivot(Pivot pivot) {
    ChangeLook(m_pivot, pivot);
}

Box Widget::Bounds() const {
    const Vec2 size = Size();
    const Vec2 min = -size * PivotShare(m_pivot);
    return {min, min + size};
}

void Widget::SetColor(Color color) {
    // Goes first, as it resets the stored colour's alpha to 1. The comparison below then sees no
    // change in a mere fade, and the mesh is kept.
    SetAlpha(color.a);
    ChangeLook(m_color, color.WithAlpha(1));
}

void Widget::SetAlpha(float alpha) {
    m_color.a = 1;
    m_alpha = alpha;
}

int Widget::Depth() const {
    if (m_depth) return *m_depth;
    // Climbs to the nearest widget above and asks it in turn. A panel ends the climb, even on this
    // widget's own node, as depths start from 0 inside it.
    for (Ref<Node> node = GetNode(); node->Parent() && !node->GetComponent<Panel>(); node = node->Parent()) {
        if (const Ref<Widget> above = node->Parent()->GetComponent<Widget>()) return above->Depth();
    }
    return 0;
}

const WidgetMesh& Widget::GetMesh(float density) {
    if (m_meshIsStale || IsMeshOutdated(density)) {
        m_mesh.Clear();
        m_mesh.shader = nullptr;
        BuildMesh(m_mesh, density);
        // Set after the build, so that grey wins over a shader that BuildMesh chose.
        if (m_grey) m_mesh.shader = &Shader::GreySprite();
        m_meshIsStale = false;
    }
    return m_mesh;
}

void Widget::Describe(Fields& fields) {
    fields("size", m_size);
    fields("width", m_size.x);
    fields("height", m_size.y);
    fields("stretch", m_stretch);
    fields("pivot", m_pivot);
    fields("color", m_color);
    fields("alpha", m_alpha);
    fields("grey", m_grey);
    fields("depth", m_depth);
}

Vec2 Widget::GivenSize() const {
    return UiRoot::Stretched(m_size, m_stretch, GetNode());
}

Mat4 LocalMatrix(const Node& node) {
    Mat4 matrix = glm::mat4_cast(node.LocalRotation());
    // Scaling the columns makes scale act before rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.LocalScale()[axis];
    matrix[3] = Vec4(node.LocalPosition(), 1);
    return matrix;
}

Box ContentBounds(const Node& node) {
    Box bounds;
    if (const Ref<Widget> widget = node.GetComponent<Widget>(); widget && widget->IsEnabled()) {
        const Box own = widget->Bounds();
        // A widget without size, such as one that only fades, must not stretch the box to its
        // position.
        if (own.Size() != Vec2(0)) bounds = own;
    }
    for (const Node* child : node.ChildSpan()) {
        if (child->IsActive()) bounds.Include(ContentBounds(*child).Transformed(LocalMatrix(*child)));
    }
    return bounds;
}

}  // namespace nv
