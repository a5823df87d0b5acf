#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/gl/GlName.h"

namespace nv {

// Issues the draw calls: for meshes from copies that are uploaded once, for quads from a streamed buffer.
class GpuMeshes {
public:
    GpuMeshes();

    void DrawPart(const Mesh& mesh, int part);
    void DrawQuads(std::span<const QuadVertex> vertices);
    void DropUnused();

    // The layouts of their vertices, for the vertex array and the buffer that are bound.
    static void DescribeQuadLayout();
    static void DescribeMeshLayout();

private:
    struct Buffers {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        std::weak_ptr<const void> owner;
    };

    void ReserveQuadIndices(std::size_t quads);

    std::unordered_map<const void*, Buffers> m_copies;
    Buffers m_quads;
    std::size_t m_indexedQuads = 0;
};

}  // namespace nv
