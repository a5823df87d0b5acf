#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace nv {
namespace {

// A line is a ribbon that fades towards both edges, which keeps it smooth without multisampling.
constexpr float kLineReachPerScreenHeight = 2.0f / 1136;
constexpr float kMinLineReach = 1.2f;  // pixels from the middle to an edge

Vec3 ScreenToClip(Vec3 point) {
    return {point.x * 2 - 1, point.y * 2 - 1, 0};
}

void AddRibbon(std::vector<QuadVertex>& vertices, Vec3 from, Vec3 to, Color color, const View& view) {
    const Vec2 size(view.viewport.z, view.viewport.w);
    const Vec2 along = Vec2(to - from) * size;
    if (along == Vec2(0, 0)) return;
    const float reach = std::max(size.y * kLineReachPerScreenHeight, kMinLineReach);
    const Vec3 across(glm::normalize(Vec2(-along.y, along.x)) * reach * 2.0f / size, 0);
    const Color edge{color.r, color.g, color.b, 0};
    for (const Vec3 side : {across, -across}) {
        vertices.insert(vertices.end(),
                        {{from, {}, color}, {to, {}, color}, {to + side, {}, edge}, {from + side, {}, edge}});
    }
}

void AddWorldLine(std::vector<QuadVertex>& vertices, Vec3 from, Vec3 to, Color color, const View& view) {
    const Mat4 toClip = view.CentredToClip();
    Vec4 a = toClip * Vec4(from - view.Position(), 1);
    Vec4 b = toClip * Vec4(to - view.Position(), 1);
    // Only what lies beyond the near plane can be projected.
    const float aBeyond = a.z + a.w;
    const float bBeyond = b.z + b.w;
    if (aBeyond < 0 && bBeyond < 0) return;
    if (aBeyond < 0 || bBeyond < 0) (aBeyond < 0 ? a : b) = glm::mix(a, b, aBeyond / (aBeyond - bBeyond));
    AddRibbon(vertices, Vec3(a) / a.w, Vec3(b) / b.w, color, view);
}

}  // namespace

void Overlay::Lines(std::span<const Vec3> points, const Material& material) {
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        m_shapes.push_back({Kind::WorldLine, {points[i], points[i + 1]}, material.GetColor()});
    }
}

void Overlay::ScreenLine(Vec2 from, Vec2 to, const Material& material) {
    m_shapes.push_back({Kind::ScreenLine, {Vec3(from, 0), Vec3(to, 0)}, material.GetColor()});
}

void Overlay::ScreenQuad(const std::array<Vec2, 4>& corners, const Material& material) {
    Shape shape{Kind::ScreenQuad, {}, material.GetColor()};
    std::ranges::transform(corners, shape.points.begin(), [](Vec2 corner) { return Vec3(corner, 0); });
    m_shapes.push_back(shape);
}

void Overlay::Blit(TexturePtr source, RenderTexturePtr destination,
                   std::shared_ptr<const Material> material) {
    if (destination && material)
        m_copies.push_back({std::move(source), std::move(destination), std::move(material)});
}

void Overlay::Clear() {
    m_shapes.clear();
    m_copies.clear();
}

void Overlay::Submit(DrawList& list) const {
    std::vector<QuadVertex>& inWorld = list.ScratchVertices();
    std::vector<QuadVertex>& onScreen = list.ScratchVertices();
    for (const auto& [kind, points, color] : m_shapes) {
        switch (kind) {
            case Kind::WorldLine: AddWorldLine(inWorld, points[0], points[1], color, list.GetView()); break;
            case Kind::ScreenLine:
                AddRibbon(onScreen, ScreenToClip(points[0]), ScreenToClip(points[1]), color, list.GetView());
                break;
            case Kind::ScreenQuad:
                for (const Vec3& corner : points) onScreen.push_back({ScreenToClip(corner), {}, color});
                break;
        }
    }
    if (!inWorld.empty()) list.AddLast(ScreenDraw{{.vertices = inWorld, .depthTest = true}});
    if (!onScreen.empty()) list.AddLast(ScreenDraw{{.vertices = onScreen}});
    for (const Copy& copy : m_copies)
        list.AddLast(BlitDraw{copy.source.get(), copy.destination.get(), copy.material.get()});
}

}  // namespace nv
