#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/GlyphCache.h"

namespace nv {
namespace {

constexpr Vec2 kLeastScreen{640, 960};
constexpr float kWorldHeight = 2;
constexpr Box kEverywhere{Vec2(-1e9f), Vec2(1e9f)};
constexpr float kTinyScale = 1e-4f;

std::vector<Ref<UiRoot>> enabledRoots;

// Text is rasterised for a few scales only, so that a scale tween does not flood the glyph page.
float RasterScale(const Mat4& toRoot) {
    const float scale = glm::length(Vec3(toRoot[1]));
    return scale < 1.25f ? 1 : scale < 1.75f ? 1.5f : 2;
}

// What an orthographic camera sees, in the root's space.
Box SeenBy(const View& view, const Node& root) {
    const Vec2 worldSize = 2.f / Vec2(view.projection[0][0], view.projection[1][1]);
    const Vec2 scale(root.WorldScale());
    return Box::Around(Vec2(view.Position() - root.Position()) / scale, glm::abs(worldSize / scale));
}

}  // namespace

NV_COMPONENT(UiRoot);

Vec2 UiRoot::ScreenSize() {
    return Screen::Size() / PixelsPerUnit();
}

float UiRoot::PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kLeastScreen;
    return std::min(ratio.x, ratio.y);
}

Vec2 UiRoot::Stretched(Vec2 size, Stretch stretch, const Node& node) {
    if (stretch == Stretch::None) return size;
    Vec2 screen = ScreenSize();
    if (const Ref<UiRoot> root = node.GetComponentInParents<UiRoot>()) {
        const Vec2 scale = glm::abs(Vec2(node.WorldScale()) / Vec2(root->GetNode().WorldScale()));
        // A node scaled to nothing shows nothing, whatever its size.
        if (scale.x > kTinyScale && scale.y > kTinyScale) screen /= scale;
    }
    return {stretch == Stretch::Height ? size.x : screen.x, stretch == Stretch::Width ? size.y : screen.y};
}

const std::vector<Ref<UiRoot>>& UiRoot::All() {
    return enabledRoots;
}

const UiTree& UiRoot::Tree() {
    m_tree.Update(GetNode());
    return m_tree;
}

void UiRoot::Submit(DrawList& list) {
    m_tree.Update(GetNode());
    GlyphCache& glyphs = GlyphCache::Shared();
    const int generation = glyphs.Generation();
    Batch(list.GetView());
    // The page filled up on the way, and the labels batched before that have lost their glyphs.
    if (glyphs.Generation() != generation) Batch(list.GetView());

    int order = 0;
    for (const UiBatcher::Batch& batch : m_batcher.Batches()) {
        std::vector<QuadVertex>& vertices = list.ScratchVertices();
        vertices = batch.vertices;  // another camera may batch this root again before the frame is drawn
        QuadBatch quads;
        quads.vertices = vertices;
        quads.texture = batch.texture;
        quads.shader = batch.shader;
        quads.toWorld = GetNode().WorldMatrix();
        if (batch.layer.clip)
            quads.clip = {batch.layer.clip->min, batch.layer.clip->max, batch.layer.softness};
        quads.renderQueue = batch.layer.renderQueue;
        quads.order = ++order;
        list.Add(quads);
    }
}

void UiRoot::Describe(Fields& fields) {
    fields("fit", m_fit);
}

void UiRoot::OnEnable() {
    Drawable::OnEnable();
    enabledRoots.emplace_back(this);
    if (m_fit) GetNode().SetLocalScale(kWorldHeight / ScreenSize().y);
}

void UiRoot::OnDisable() {
    std::erase(enabledRoots, this);
    Drawable::OnDisable();
}

void UiRoot::Batch(const View& view) {
    // In perspective, rectangles say nothing about what is seen or what overlaps.
    const bool flat = view.orthographic && m_fit;
    const Box seen = flat ? SeenBy(view, GetNode()) : kEverywhere;
    const float density = PixelsPerUnit();
    const Vec2 firstPixel = -ScreenSize() / 2.f;

    m_batcher.Begin();
    for (const UiTree::Shown<Widget>& shown : m_tree.Widgets()) {
        const UiBatcher::Layer& layer = m_tree.LayerOf(shown.panel);
        Mat4 toRoot = *shown.toRoot;
        const WidgetMesh& mesh = shown.component->GetMesh(density * RasterScale(toRoot));
        if (mesh.vertices.empty()) continue;

        const Box window = layer.clip ? layer.clip->Intersection(seen) : seen;
        const Box covers = mesh.bounds.Transformed(toRoot).Intersection(window);
        if (covers.IsEmpty()) continue;
        if (flat && mesh.snapToPixels) {
            const Vec2 snapped = firstPixel + glm::round((Vec2(toRoot[3]) - firstPixel) * density) / density;
            toRoot[3] = Vec4(snapped, toRoot[3].z, 1);
        }
        m_batcher.Add(mesh, toRoot, shown.alpha, layer, flat ? covers : kEverywhere);
    }
}

}  // namespace nv
