#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace nv {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point = kZero;
    float distance = 0;
};

// A shape that rays can hit while it is enabled. Nothing collides with it, and a ray that starts
// inside it does not hit it.
class Collider : public Component {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    // Among all enabled colliders: the nearest hit, and every hit with the nearest first.
    static std::optional<RayHit> RaycastFirst(const Ray& ray, float maxDistance = kAnyDistance,
                                              LayerMask layers = {});
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance,
                                          LayerMask layers = {});

    // Against this collider alone.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);

    void Describe(Fields& fields) override { fields("center", center); }

    Vec3 center = kZero;

protected:
    // How far along the ray it enters the shape; negative when that is behind its origin.
    virtual std::optional<float> Entry(const Ray& ray) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nv
