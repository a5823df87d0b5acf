#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace nv {

class Texture;

// A colour as vertices carry it: a byte a channel, straight alpha.
struct PackedColor {
    PackedColor() = default;
    PackedColor(const Color& color)
        : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

private:
    static std::uint8_t Pack(float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;
};

// A rectangle, in the space of a batch's vertices, outside which nothing of the batch is drawn.
struct QuadClip {
    Vec2 min;
    Vec2 max;
    Vec2 softness{0, 0};  // the width of the fade just inside the edges
};

// One draw call of flat quads: four vertices each, in order around the quad, seen from both sides.
// The vertices and the texture are not copied, and must stay as they are until the frame is drawn.
struct QuadBatch {
    std::span<const QuadVertex> vertices;
    const Texture* texture = nullptr;  // null draws white
    const Shader* shader = nullptr;    // null is Shader::Sprite()
    Mat4 toWorld{1.0f};
    Color tint{1, 1, 1, 1};
    std::optional<QuadClip> clip;
    int renderQueue = RenderQueue::kTransparent;
    int order = 0;  // within one queue, lower first; models and particles have order 0
    // Widgets are layered by queue alone; particles and lines also hide behind solid things.
    bool depthTest = false;
};

}  // namespace nv
