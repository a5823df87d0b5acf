#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/ui/Box.h"

namespace nv {

struct WidgetMesh;

// Turns widgets, given back to front, into few draw calls. A widget joins an earlier batch of its kind
// when nothing drawn since overlaps it, so a list of icons and labels takes two calls, not two a row.
class UiBatcher {
public:
    // What a widget takes from its panel.
    struct Layer {
        int renderQueue = 0;
        std::optional<Box> clip;
        Vec2 softness{0, 0};

        bool operator==(const Layer&) const = default;
    };

    struct Batch {
        const Texture* texture = nullptr;
        const Shader* shader = nullptr;
        Layer layer;
        std::vector<QuadVertex> vertices;
        std::vector<Box> covered;
        Box bounds;  // around all that is covered
    };

    // Forgets the batches and keeps their memory.
    void Begin() { m_used = 0; }
    // `covers` is the visible part of the mesh, in the space that `toRoot` leads to.
    void Add(const WidgetMesh& mesh, const Mat4& toRoot, float alpha, const Layer& layer, const Box& covers);

    std::span<const Batch> Batches() const { return {m_batches.data(), m_used}; }

private:
    Batch& BatchFor(const WidgetMesh& mesh, const Layer& layer, const Box& covers);

    std::vector<Batch> m_batches;
    size_t m_used = 0;
};

}  // namespace nv
