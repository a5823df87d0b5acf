#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace nv {

// An upright rectangle by its corners, y up. It starts out empty and grows with Include.
struct Box {
    static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    void Include(Vec2 point) { Include(Box{point, point}); }
    void Include(const Box& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The box around the transformed corners, seen along z.
    Box Transformed(const Mat4& m) const {
        if (IsEmpty()) return {};
        const Vec2 x(m[0]);
        const Vec2 y(m[1]);
        return Around(Vec2(m[3]) + x * Center().x + y * Center().y,
                      glm::abs(x) * Size().x + glm::abs(y) * Size().y);
    }

    bool operator==(const Box&) const = default;

    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
};

}  // namespace nv
