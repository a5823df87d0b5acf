#pragma once

#include <array>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/ui/Box.h"

namespace nv {

// What one widget draws, in its node's space. A widget keeps it until its look changes; its place and
// its alpha are applied every frame.
struct WidgetMesh {
    void Clear();
    void AddQuad(const std::array<QuadVertex, 4>& corners);
    void AddBox(const Box& box, const Box& uv, PackedColor color);

    std::vector<QuadVertex> vertices;
    Box bounds;
    const Texture* texture = nullptr;  // the widget keeps it alive
    const Shader* shader = nullptr;
    bool snapToPixels = false;
};

}  // namespace nv
