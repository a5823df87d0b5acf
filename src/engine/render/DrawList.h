#pragma once

#include <deque>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/View.h"

namespace nv {

class Material;
class Mesh;

// One part of a mesh with its material.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int part = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1.0f};
    std::span<const Mat4> joints;  // from the mesh to the world; empty without a skin
    LightSet lights;
};

// Quads whose vertices are already in clip space.
struct ScreenDraw {
    QuadBatch batch;
};

// Fills one texture with another, through a material's shader.
struct BlitDraw {
    const Texture* source = nullptr;
    const RenderTexture* destination = nullptr;
    const Material* material = nullptr;
};

// What one camera draws in one frame, in order, one draw call for each entry. Collecting it needs no
// graphics context. It points at the scene's meshes, materials and vertices, and so must be drawn before
// any game code runs again.
class DrawList {
public:
    using Draw = std::variant<QuadBatch, MeshDraw, ScreenDraw, BlitDraw>;

    // Empties the list for a new frame, and keeps its memory.
    void Begin(const View& view);
    const View& GetView() const { return m_view; }

    // Within a queue and an order, draws are sorted by how far `centre` is from the camera.
    void Add(const QuadBatch& batch) { Add(batch, batch.toWorld[3]); }
    void Add(const QuadBatch& batch, Vec3 centre);
    void Add(const MeshDraw& draw, Vec3 centre);
    // Drawn after everything else, in the order added.
    void AddLast(Draw draw);

    // An empty array that stays where it is until the frame is drawn, for vertices made for this camera.
    std::vector<QuadVertex>& ScratchVertices();

    void Sort();
    std::size_t Size() const { return m_keys.size(); }
    const Draw& operator[](std::size_t position) const { return m_draws[m_keys[position].index]; }

private:
    struct Key {
        int queue;
        int order;
        float distance;
        std::size_t index;

        auto operator<=>(const Key&) const = default;
    };

    void Push(Draw draw, int queue, int order, Vec3 centre);

    View m_view;
    std::vector<Draw> m_draws;
    std::vector<Key> m_keys;
    std::deque<std::vector<QuadVertex>> m_scratch;
    std::size_t m_scratchUsed = 0;
};

}  // namespace nv
