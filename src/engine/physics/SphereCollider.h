#pragma once

#include "engine/physics/Collider.h"

namespace nv {

// A ball, which grows with the largest of its node's scales.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;

private:
    std::optional<float> Entry(const Ray& ray) const override;
};

}  // namespace nv
