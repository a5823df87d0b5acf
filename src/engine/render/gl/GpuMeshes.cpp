/*
 * Uploads vertices and indices and issues the indexed draw calls for them. A mesh is uploaded on
 * its first draw, under the address of its identity, and later draws just bind its vertex array
 * until DropUnused finds the owner expired. Quads share one vertex array: their vertices are
 * uploaded again on each call, while their index pattern is kept and grows when a batch needs
 * more.
 */
#include "engine/render/gl/GpuMeshes.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace nv {
namespace {

// The locations in surface.vert.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kJoints, kWeights };

template <class Vertex>
void Describe(Attribute attribute, int size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Colour alone is normalized: a byte of 255 reaches the shader as 1.0, while a joint byte of 7
    // arrives as 7.0.
    glVertexAttribPointer(attribute, size, type, attribute == kColor, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void DescribeCommonAttributes() {
    Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, data.size_bytes(), data.data(), usage);
}

}  // namespace

void GpuMeshes::DescribeQuadLayout() {
    DescribeCommonAttributes<QuadVertex>();
}

void GpuMeshes::DescribeMeshLayout() {
    using Vertex = Mesh::Vertex;
    DescribeCommonAttributes<Vertex>();
    Describe<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(kJoints, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
    Describe<Vertex>(kWeights, 4, GL_FLOAT, offsetof(Vertex, weights));
}

GpuMeshes::GpuMeshes() {
    glBindVertexArray(m_quads.layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_quads.vertices);
    DescribeQuadLayout();
}

void GpuMeshes::DrawPart(const Mesh& mesh, int part) {
    using Vertex = Mesh::Vertex;
    const auto [entry, isNew] = m_copies.try_emplace(mesh.m_identity.get());
    Buffers& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (isNew) {
        copy.owner = mesh.m_identity;
        Fill<Vertex>(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), GL_STATIC_DRAW);
        Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
        DescribeMeshLayout();
    }
    const Mesh::Part& range = mesh.Parts()[part];
    // GL takes this offset in bytes: a firstIndex of 36 starts at byte 144.
    glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
}

void GpuMeshes::DrawQuads(std::span<const QuadVertex> vertices) {
    // Four vertices make a quad, and a remainder is left undrawn: 10 vertices give 2 quads and 12
    // indices.
    const std::size_t quads = vertices.size() / 4;
    glBindVertexArray(m_quads.layout);
    // After the layout is bound, because the element buffer binding is stored in the bound vertex
    // array.
    ReserveQuadIndices(quads);
    Fill(GL_ARRAY_BUFFER, m_quads.vertices, vertices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
}

void GpuMeshes::ReserveQuadIndices(std::size_t quads) {
    if (quads <= m_indexedQuads) return;
    // Rounding up spares a rebuild for slightly larger batches: 5 quads reserve 8, so 6 to 8 reuse
    // them.
    m_indexedQuads = std::bit_ceil(quads);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < m_indexedQuads * 4; first += 4) {
        // The two triangles share the first and third corners: the second quad gives 4, 5, 6, 4,
        // 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_quads.indices, indices, GL_STATIC_DRAW);
}

void GpuMeshes::DropUnused() {
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace nv
