#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace nv {

class DrawList;
class Material;

// What game code draws over a camera's picture, from the camera's afterRender event. It is only noted
// here, so the event runs the same whether or not the frame is drawn. Lines and quads take the colour
// of their material. Screen points run from (0, 0) at the bottom left to (1, 1).
class Overlay {
public:
    // One thin line for each pair of world points; solid things hide it.
    void Lines(std::span<const Vec3> points, const Material& material);
    void ScreenLine(Vec2 from, Vec2 to, const Material& material);
    void ScreenQuad(const std::array<Vec2, 4>& corners, const Material& material);
    // Fills `destination` with `source` through the material's shader.
    void Blit(TexturePtr source, RenderTexturePtr destination, std::shared_ptr<const Material> material);

    void Clear();
    void Submit(DrawList& list) const;

private:
    enum class Kind { WorldLine, ScreenLine, ScreenQuad };

    struct Shape {
        Kind kind;
        std::array<Vec3, 4> points;
        Color color;
    };
    struct Copy {
        TexturePtr source;
        RenderTexturePtr destination;
        std::shared_ptr<const Material> material;
    };

    std::vector<Shape> m_shapes;
    std::vector<Copy> m_copies;
};

}  // namespace nv
