/*
 * Finds where a ray enters a box by cutting it with the three pairs of faces, and can size the box
 * around a mesh. Entry works in the box's own axes and may return a negative distance, which
 * Collider rejects.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace nv {

NV_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::FitToMesh() {
    const Ref<MeshRenderer> renderer = GetNode().GetComponentInChildren<MeshRenderer>(Search::All);
    if (!renderer || !renderer->GetMesh()) return;
    const Mesh& mesh = *renderer->GetMesh();
    Vec3 min(kAnyDistance);
    Vec3 max(-kAnyDistance);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks the far side of one axis: corner 5, binary 101, takes max
        // x, min y and max z.
        const Vec3 inMesh = glm::mix(mesh.Min(), mesh.Max(), glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec3 point = GetNode().ToLocal(renderer->GetNode().ToWorld(inMesh));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    center = (min + max) / 2.0f;
    size = max - min;
}

// The ray is turned into the box's axes but not scaled, so a scale of 0 does no harm.
std::optional<float> BoxCollider::Entry(const Ray& ray) const {
    const Node& node = GetNode();
    const Quat toBox = glm::conjugate(node.Rotation());
    const Vec3 origin = toBox * (ray.origin - node.ToWorld(center));
    const Vec3 direction = toBox * ray.direction;
    const Vec3 half = glm::abs(size * node.WorldScale()) / 2.0f;

    float enter = -kAnyDistance;
    float leave = kAnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the faces never crosses them; dividing by 0 would give NaN when it lies
        // exactly on one.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        // With half 1, origin -3 and direction 1, low is 2 and high is 4; the ray is inside once
        // it has entered the last pair of faces.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace nv
