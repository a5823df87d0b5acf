/*
 * Gathers meshes, moved into the root's space, into batches of one texture, shader and layer.
 * Widgets must come back to front, since the choice of a batch rests on what was added before.
 * Only the first m_used batches are live; the rest are kept for their memory.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>

#include "engine/ui/WidgetMesh.h"

namespace nv {

void UiBatcher::Add(const WidgetMesh& mesh, const Mat4& toRoot, float alpha, const Layer& layer,
                    const Box& covers) {
    Batch& batch = BatchFor(mesh, layer, covers);
    batch.covered.push_back(covers);
    batch.bounds.Include(covers);

    const Vec3 right(toRoot[0]);
    const Vec3 up(toRoot[1]);
    const Vec3 origin(toRoot[3]);
    const size_t first = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (QuadVertex& vertex : std::span(batch.vertices).subspan(first)) {
        vertex.position = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.color.a = uint8_t(vertex.color.a * alpha + 0.5f);
    }
}

UiBatcher::Batch& UiBatcher::BatchFor(const WidgetMesh& mesh, const Layer& layer, const Box& covers) {
    const auto overlaps = [&](const Box& box) { return box.Overlaps(covers); };
    // The earliest leaves the most room for what will be drawn over this widget.
    Batch* earliest = nullptr;
    // Walks back from the newest batch. A match is noted before the overlap test, so a widget may
    // join a batch that it overlaps, but may not slip beneath it.
    for (size_t i = m_used; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.texture == mesh.texture && batch.shader == mesh.shader && batch.layer == layer) {
            earliest = &batch;
        }
        if (i == 0 || batch.layer.renderQueue != layer.renderQueue) break;
        // The bounds rule out most batches cheaply; they also span gaps, so the single boxes
        // decide.
        if (overlaps(batch.bounds) && std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps))
            break;
    }
    if (earliest) return *earliest;

    if (m_used == m_batches.size()) {
        m_batches.emplace_back();
    }
    Batch& batch = m_batches[m_used++];
    batch.texture = mesh.texture;
    batch.shader = mesh.shader;
    batch.layer = layer;
    // A reused batch still holds the vertices and boxes of an earlier round.
    batch.vertices.clear();
    batch.covered.clear();
    batch.bounds = {};
    return batch;
}

}  // namespace nv
