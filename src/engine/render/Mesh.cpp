/*
 * Builds triangle meshes and checks them. MeshBuilder gathers flat faces for the built-in shapes,
 * and its Finish hands them to the Mesh constructor, which every mesh passes through: there
 * indices are checked and the bounds measured. The built-in shapes are made on first use and then
 * shared; WithUvs makes a new mesh instead of changing one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace nv {
namespace {

struct MeshBuilder {
    // A flat grid around `centre`; u runs along `right` and v along `up` as seen from its front.
    void AddFace(Vec3 centre, Vec3 right, Vec3 up, std::uint32_t cells = 1) {
        // Indices count from here, so faces can share one builder: the second face of a cube
        // starts at vertex 4.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const std::uint32_t stride = cells + 1;
        // With right (1, 0, 0) and up (0, 1, 0) this gives (0, 0, -1), towards a viewer who looks
        // along z.
        const Vec3 normal = glm::normalize(glm::cross(up, right));
        for (std::uint32_t row = 0; row <= cells; ++row) {
            for (std::uint32_t column = 0; column <= cells; ++column) {
                const Vec2 uv = Vec2(column, row) / float(cells);
                vertices.push_back({.position = centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f),
                                    .uv = uv,
                                    .normal = normal});
                // The last row and column close the cells before them and start none: 10 cells a
                // side take 121 vertices but make 100 cells.
                if (row == cells || column == cells) continue;
                const std::uint32_t corner = first + row * stride + column;
                // Both triangles run counter-clockwise from the front. A single cell gives 0, 1, 3
                // and 0, 3, 2.
                indices.insert(indices.end(), {corner, corner + 1, corner + stride + 1, corner,
                                               corner + stride + 1, corner + stride});
            }
        }
    }

    MeshPtr Finish() { return std::make_shared<Mesh>(std::move(vertices), std::move(indices)); }

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Part> parts)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_parts(std::move(parts)) {
    // Without vertices any index fails this test, so an empty mesh has to be empty of triangles
    // too.
    if (std::ranges::any_of(m_indices, [&](std::uint32_t index) { return index >= m_vertices.size(); })) {
        throw std::runtime_error("a triangle names a vertex that the mesh does not have");
    }
    if (m_parts.empty()) m_parts.push_back({0, m_indices.size()});
    if (m_vertices.empty()) return;

    // Starting from a real vertex keeps the origin out of the box: x from 5 to 7 gives a minimum
    // of 5, not 0.
    m_min = m_max = m_vertices.front().position;
    m_minUv = m_maxUv = m_vertices.front().uv;
    for (const Vertex& vertex : m_vertices) {
        m_min = glm::min(m_min, vertex.position);
        m_max = glm::max(m_max, vertex.position);
        m_minUv = glm::min(m_minUv, vertex.uv);
        m_maxUv = glm::max(m_maxUv, vertex.uv);
    }
}

MeshPtr Mesh::Plane() {
    // Light is worked out by the vertex, so a point light needs a grid to show on.
    constexpr std::uint32_t kCells = 10;
    static const MeshPtr plane = [] {
        MeshBuilder builder;
        builder.AddFace({0, 0, 0}, {-10, 0, 0}, {0, 0, -10}, kCells);
        return builder.Finish();
    }();
    return plane;
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = [] {
        MeshBuilder builder;
        builder.AddFace({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        return builder.Finish();
    }();
    return quad;
}

MeshPtr Mesh::Cube() {
    static const MeshPtr cube = [] {
        MeshBuilder builder;
        // The signs turn each face outwards. For side 1 the first face has right (-1, 0, 0) and up
        // (0, 1, 0), so its normal is (0, 0, 1).
        for (const float side : {-1.0f, 1.0f}) {
            builder.AddFace({0, 0, side / 2}, {-side, 0, 0}, {0, 1, 0});
            builder.AddFace({side / 2, 0, 0}, {0, 0, side}, {0, 1, 0});
            builder.AddFace({0, side / 2, 0}, {1, 0, 0}, {0, 0, side});
        }
        return builder.Finish();
    }();
    return cube;
}

std::vector<Vec2> Mesh::Uvs() const {
    std::vector<Vec2> uvs;
    uvs.reserve(m_vertices.size());
    for (const Vertex& vertex : m_vertices) uvs.push_back(vertex.uv);
    return uvs;
}

MeshPtr Mesh::WithUvs(std::span<const Vec2> uvs) const {
    if (uvs.size() != m_vertices.size())
        throw std::invalid_argument("a mesh needs one texture coordinate for each vertex");
    std::vector<Vertex> vertices = m_vertices;
    for (std::size_t i = 0; i < uvs.size(); ++i) vertices[i].uv = uvs[i];
    // Going through the constructor measures the bounds of the new coordinates and gives the copy
    // an identity of its own.
    return std::make_shared<Mesh>(std::move(vertices), m_indices, m_parts);
}

bool FromText(std::string_view text, MeshPtr& mesh) {
    // An unknown name also clears what the caller had in `mesh`.
    mesh = text == "Plane"  ? Mesh::Plane()
           : text == "Quad" ? Mesh::Quad()
           : text == "Cube" ? Mesh::Cube()
                            : nullptr;
    return mesh != nullptr;
}

}  // namespace nv
