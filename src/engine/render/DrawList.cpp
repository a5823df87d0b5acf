/*
 * Gathers one camera's draws and sorts small keys that point at them, so the draws themselves stay
 * where they were added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Material.h"

namespace nv {

void DrawList::Begin(const View& view) {
    m_view = view;
    m_draws.clear();
    m_keys.clear();
    m_scratchUsed = 0;
}

void DrawList::Add(const QuadBatch& batch, Vec3 centre) {
    if (!batch.vertices.empty()) Push(batch, batch.renderQueue, batch.order, centre);
}

void DrawList::Add(const MeshDraw& draw, Vec3 centre) {
    Push(draw, draw.material->GetRenderQueue(), 0, centre);
}

void DrawList::AddLast(Draw draw) {
    // The camera's own position gives each of these a distance of 0, so the index alone decides
    // their order.
    Push(std::move(draw), std::numeric_limits<int>::max(), 0, m_view.Position());
}

void DrawList::Push(Draw draw, int queue, int order, Vec3 centre) {
    float distance = glm::dot(centre - m_view.Position(), m_view.Forward());
    // A NaN would break the ordering that std::sort relies on.
    if (std::isnan(distance)) distance = 0;
    // Past the opaque queues the sign flips to draw far things first: distances 5 and 9 become -5
    // and -9, so 9 comes before 5.
    m_keys.push_back({queue, order, queue > RenderQueue::kLastOpaque ? -distance : distance, m_draws.size()});
    m_draws.push_back(std::move(draw));
}

std::vector<QuadVertex>& DrawList::ScratchVertices() {
    // Growing a deque at its end leaves references to the earlier arrays good.
    if (m_scratchUsed == m_scratch.size()) m_scratch.emplace_back();
    std::vector<QuadVertex>& vertices = m_scratch[m_scratchUsed++];
    vertices.clear();
    return vertices;
}

void DrawList::Sort() {
    std::sort(m_keys.begin(), m_keys.end());
}

}  // namespace nv
