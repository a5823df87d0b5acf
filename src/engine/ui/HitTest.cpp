/*
 * Finds what lies under a screen point and, the other way round, where a node shows on the screen.
 * Presses go from a camera's ray to the planes of the root and its nodes; measurements go from a
 * component's bounds through root space to pixels. Both use the UiTree of a root for order and
 * clipping.
 */
#include "engine/ui/HitTest.h"

#include <cmath>

#include "engine/host/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiRoot.h"

namespace nv {
namespace {

// Solved with two axes only, because interface nodes often have a z scale of 0.
std::optional<Vec2> OnPlane(const Ray& ray, const Mat4& plane) {
    const Vec3 right(plane[0]);
    const Vec3 up(plane[1]);
    const Vec3 normal = glm::cross(right, up);
    // Zero when the ray runs along the plane or when an axis has no length; there is then no
    // single point to divide out.
    const float facing = glm::dot(normal, ray.direction);
    if (facing == 0) return std::nullopt;
    const Vec3 offset = ray.origin - Vec3(plane[3]);
    if (glm::dot(normal, offset) / facing > 0) return std::nullopt;  // behind the ray
    // Cramer's rule gives the point in units of the two axes. With axes (2,0,0) and (0,2,0) at the
    // origin, a ray from (4,6,-5) along +z has facing 4 and yields 8/4 and 12/4, so (2, 3).
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction),
                glm::dot(glm::cross(right, offset), ray.direction)) /
           facing;
}

// Without a near plane, an orthographic camera's ray also finds what lies level with the camera.
Ray RayThrough(const Camera& camera, Vec2 screenPoint) {
    constexpr float kStepBack = 1;
    Ray ray = camera.ScreenPointToRay(screenPoint);
    if (camera.orthographic) ray.origin = ray.At(-kStepBack);
    return ray;
}

Ref<Node> HitAreaAt(UiRoot& root, const Ray& ray) {
    const UiTree& tree = root.Tree();
    const std::optional<Vec2> inRoot = OnPlane(ray, root.GetNode().WorldMatrix());
    // The list runs back to front, so walking it from the end finds the topmost area first.
    for (size_t i = tree.HitAreas().size(); i-- > 0;) {
        const UiTree::Shown<HitArea>& shown = tree.HitAreas()[i];
        const std::optional<Box>& clip = tree.LayerOf(shown.panel).clip;
        // Clips are boxes in root space, so they are tested where the ray meets the root's plane,
        // not the node's. If it misses that plane, clipped areas cannot be hit.
        if (clip && !(inRoot && clip->Contains(*inRoot))) continue;
        Node& node = shown.component->GetNode();
        const std::optional<Vec2> point = OnPlane(ray, node.WorldMatrix());
        if (point && shown.component->Bounds().Contains(*point)) return node;
    }
    return nullptr;
}

// Measures what one root shows.
class Measure {
public:
    explicit Measure(UiRoot& root)
        : m_root(root.GetNode()), m_camera(CameraFor(m_root)), m_tree(root.Tree()) {}

    const UiTree& Tree() const { return m_tree; }

    // Clips in root space first, then projects to pixels and cuts at the screen's edges. Whatever
    // leaves nothing to see gives an empty Box.
    template <class T>
    Box OnScreen(const UiTree::Shown<T>& shown) const {
        Box box = shown.component->Bounds().Transformed(*shown.toRoot);
        if (const auto& clip = m_tree.LayerOf(shown.panel).clip) box = box.Intersection(*clip);
        // A box of no size at all counts as nothing; HitArea returns such a box when it has no
        // content.
        if (!m_camera || box.IsEmpty() || box.Size() == Vec2(0)) return {};
        Box pixels;
        for (const Vec2 corner : {box.min, box.max}) {
            pixels.Include(
                Vec2(m_camera->WorldToScreenPoint(m_root.ToWorld(Vec3(corner, (*shown.toRoot)[3].z)))));
        }
        pixels = pixels.Intersection({Vec2(0), Screen::Size()});
        // Intersection can leave inverted corners, such as x from 1200 to 1000, and including
        // those would still stretch a union. A fresh Box leaves the union as it was.
        return pixels.IsEmpty() ? Box() : pixels;
    }

    template <class T, class Test>
    Box Around(std::span<const UiTree::Shown<T>> list, Test counts) const {
        Box box;
        for (const UiTree::Shown<T>& shown : list) {
            if (counts(shown.component->GetNode())) box.Include(OnScreen(shown));
        }
        return box;
    }

private:
    // Must stay declared before the camera, whose initialiser reads it.
    const Node& m_root;
    Ref<Camera> m_camera;
    const UiTree& m_tree;
};

// The member pointer chooses which list of the tree to walk, so widgets and hit areas share one
// loop.
template <class T>
std::vector<Ref<T>> Visible(std::span<const UiTree::Shown<T>> (UiTree::*list)() const) {
    std::vector<Ref<T>> visible;
    for (const Ref<UiRoot>& root : UiRoot::All()) {
        const Measure measure(*root);
        for (const UiTree::Shown<T>& shown : (measure.Tree().*list)()) {
            if (!measure.OnScreen(shown).IsEmpty()) visible.emplace_back(shown.component);
        }
    }
    return visible;
}

std::vector<Ref<Camera>> ScreenCamerasFromTop() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // Cameras with a target of their own do not draw to the screen.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    return {cameras.rbegin(), cameras.rend()};
}

}  // namespace

// Within one camera the whole interface goes before the colliders, even nearer ones. A lower
// camera is asked only when this one finds neither.
Ref<Node> HitTest(Vec2 screenPoint) {
    for (const Ref<Camera>& camera : ScreenCamerasFromTop()) {
        if (!camera->PixelRect().Contains(screenPoint)) continue;
        const Ray ray = RayThrough(*camera, screenPoint);
        for (size_t i = UiRoot::All().size(); i-- > 0;) {
            UiRoot& root = *UiRoot::All()[i];
            // The root's layer decides for its whole tree; CameraFor follows the same rule, and
            // the two must agree.
            if (!camera->Sees(root.GetNode().GetLayer())) continue;
            if (const Ref<Node> node = HitAreaAt(root, ray)) return node;
        }
        const float reach = camera->farClip - camera->nearClip;
        if (const auto hit =
                Collider::RaycastFirst(camera->ScreenPointToRay(screenPoint), reach, camera->layers)) {
            return hit->node;
        }
    }
    return nullptr;
}

Ref<Camera> CameraFor(const Node& node) {
    const Ref<UiRoot> root = node.GetComponentInParents<UiRoot>();
    const Layer layer = root ? root->GetNode().GetLayer() : node.GetLayer();
    for (const Ref<Camera>& camera : ScreenCamerasFromTop()) {
        if (camera->Sees(layer)) return camera;
    }
    return nullptr;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Ref<Camera> camera = CameraFor(node);
    return camera ? OnPlane(RayThrough(*camera, screenPoint), node.WorldMatrix()) : std::nullopt;
}

// Each fallback is tried when the one before shows nothing, so a node whose hit area is clipped
// away can still be measured by its widget.
std::optional<Rect> ScreenRect(const Node& node) {
    const Ref<UiRoot> root = node.GetComponentInParents<UiRoot>();
    if (!root || !root->IsActiveAndEnabled() || !node.IsActiveInTree()) return std::nullopt;
    const Measure measure(*root);
    const auto isSelf = [&](const Node& other) { return &other == &node; };
    const auto isBelow = [&](const Node& other) { return other.IsWithin(node); };
    Box box = measure.Around(measure.Tree().HitAreas(), isSelf);
    if (box.IsEmpty()) box = measure.Around(measure.Tree().Widgets(), isSelf);
    if (box.IsEmpty()) box = measure.Around(measure.Tree().Widgets(), isBelow);
    return box.IsEmpty() ? std::nullopt : std::optional(Rect::Between(box.min, box.max));
}

std::vector<Ref<Widget>> VisibleWidgets() {
    return Visible(&UiTree::Widgets);
}

std::vector<Ref<HitArea>> VisibleHitAreas() {
    return Visible(&UiTree::HitAreas);
}

}  // namespace nv
