/*
 * Casts rays against the colliders that are enabled, which join and leave a shared live list as
 * they are switched on and off. RaycastAll filters that list by layer and asks each shape through
 * Raycast, which calls the derived class's Entry; RaycastFirst takes the front of the sorted
 * result.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/LiveList.h"

namespace nv {

std::optional<RayHit> Collider::RaycastFirst(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Collider::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Ref<Collider>& collider : LiveList<Collider>::All()) {
        if (!layers.Has(collider->GetNode().GetLayer())) continue;
        if (const std::optional<RayHit> hit = collider->Raycast(ray, maxDistance)) {
            // Inserting after equal distances keeps ties in list order.
            hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &RayHit::distance), *hit);
        }
    }
    return hits;
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const std::optional<float> distance = IsActiveAndEnabled() ? Entry(ray) : std::nullopt;
    // The negated form refuses NaN as well.
    if (!distance || !(*distance >= 0 && *distance <= maxDistance)) return std::nullopt;
    return RayHit{this, GetNode(), ray.At(*distance), *distance};
}

void Collider::OnEnable() {
    LiveList<Collider>::Add(*this);
}

void Collider::OnDisable() {
    LiveList<Collider>::Remove(*this);
}

}  // namespace nv
