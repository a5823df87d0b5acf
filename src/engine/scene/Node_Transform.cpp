/*
 * Converts between a node's transform relative to its parent and its transform in the world. Only
 * the local values are stored as the truth: world setters convert into the parent's space and go
 * through the local ones. A change merely marks the subtree stale, and the matrix is rebuilt when
 * next read.
 */
#include "engine/scene/Node.h"

namespace nv {

void Node::SetLocalPosition(Vec3 position) {
    if (position == m_position) return;
    m_position = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == m_rotation) return;
    // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse.
    m_rotation = glm::normalize(rotation);
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void Node::Translate(Vec3 offset) {
    SetPosition(Position() + Rotation() * offset);
}

void Node::Rotate(Vec3 degrees) {
    SetLocalRotation(m_rotation * Euler(degrees));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Turns the offset from the point, not the position itself: half a turn about the y axis
    // through x = 1 takes a node from x = 3 to x = -1.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

// Step by step down the tree, since the world matrix has no inverse under a scale of 0.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(m_rotation) * (inParent - m_position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = m_scale[axis] == 0 ? 0 : point[axis] / m_scale[axis];
    return point;
}

std::uint32_t Node::TransformVersion() const {
    // The version counts rebuilds, so a pending move must be worked in first. Two moves between
    // reads raise it once.
    if (m_matrixIsStale) UpdateMatrix();
    return m_transformVersion;
}

// The descendants of a stale node are always stale themselves.
void Node::MarkMoved() {
    if (m_matrixIsStale) return;
    m_matrixIsStale = true;
    for (Node* child : m_children) child->MarkMoved();
}

void Node::UpdateMatrix() const {
    Mat4 local = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4(m_position, 1);
    // Asking the parent for its matrix rebuilds stale ancestors first, so a fresh node never has a
    // stale parent, as MarkMoved relies on.
    m_matrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_matrixIsStale = false;
    ++m_transformVersion;
}

}  // namespace nv
