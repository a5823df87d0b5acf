#pragma once

#include <span>
#include <vector>

#include "bake/graphics/Image.h"
#include "bake/models/Model.h"

namespace nv::bake::models {

// Draws lit, textured triangles into a picture on the processor, so that baking needs no graphics driver.
// The eye is at the origin and looks along +z.
class Rasteriser {
public:
    // The field of view is vertical, in degrees.
    Rasteriser(int width, int height, float fieldOfView);

    void Draw(const Model& model, const Mat4& toView);
    const Image& Picture() const { return m_picture; }

private:
    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image& texture);
    Vec2 Project(Vec3 position) const;

    Image m_picture;
    std::vector<float> m_nearness;  // 1 / z of what each pixel shows
    float m_focalLength;            // in pixels
};

// A catchable thing from its left side and a little above, as large as fits, with a fine dark outline.
Image RenderIcon(std::span<const Model> surfaces, int width, int height);

}  // namespace nv::bake::models
