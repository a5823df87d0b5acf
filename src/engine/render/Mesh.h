#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"

namespace nv {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Triangles, in one part for each material. A mesh never changes, so any number of renderers can share it.
// The front of a triangle is the side from which its corners run counter-clockwise on the screen.
class Mesh {
public:
    static constexpr int kMaxJoints = 48;

    struct Vertex {
        Vec3 position{0, 0, 0};
        Vec2 uv{0, 0};
        PackedColor color;
        Vec3 normal{0, 1, 0};
        std::array<std::uint8_t, 4> joints{};
        Vec4 weights{1, 0, 0, 0};
    };
    struct Part {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // Without parts, all triangles are one part.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Part> parts = {});
    Mesh(const Mesh&) = delete;

    // 10 by 10 units in x and z, facing up, with uv (0, 0) at (5, 0, 5) and (1, 1) at (-5, 0, -5).
    static MeshPtr Plane();
    // 1 by 1 in x and y, upright for a viewer who looks along z.
    static MeshPtr Quad();
    static MeshPtr Cube();

    std::vector<Vec2> Uvs() const;
    // A copy with other texture coordinates, one for each vertex.
    MeshPtr WithUvs(std::span<const Vec2> uvs) const;

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    const std::vector<Part>& Parts() const { return m_parts; }

    // The corners of the box around the vertices, and of the one around their texture coordinates.
    Vec3 Min() const { return m_min; }
    Vec3 Max() const { return m_max; }
    Vec2 MinUv() const { return m_minUv; }
    Vec2 MaxUv() const { return m_maxUv; }

private:
    friend class GpuMeshes;

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Part> m_parts;
    Vec3 m_min{0, 0, 0};
    Vec3 m_max{0, 0, 0};
    Vec2 m_minUv{0, 0};
    Vec2 m_maxUv{0, 0};
    // Uploaded copies are kept for as long as this is alive.
    std::shared_ptr<const void> m_identity = std::make_shared<char>();
};

// For template attributes: "Plane", "Quad" or "Cube".
bool FromText(std::string_view text, MeshPtr& mesh);

}  // namespace nv
