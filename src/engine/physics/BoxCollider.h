#pragma once

#include "engine/physics/Collider.h"

namespace nv {

// A box along its node's axes. It may be flat.
class BoxCollider : public Collider {
public:
    // Wraps the first mesh on or below the node, as it lies at rest.
    void FitToMesh();

    void Describe(Fields& fields) override;

    Vec3 size = kOne;

private:
    std::optional<float> Entry(const Ray& ray) const override;
};

}  // namespace nv
