/*
 * Renders models to pictures in software, with a depth test per pixel. Draw moves a mesh into the
 * eye's space and passes its triangles to DrawTriangle, which projects, fills and lights them. The
 * nearness buffer lasts across calls, so several surfaces drawn in turn hide one another
 * correctly. RenderIcon measures the posed surfaces, sets them at a distance where they fit, draws
 * them enlarged, then shrinks and outlines the result.
 */
#include "bake/models/Rasteriser.h"

namespace nv::bake::models {
namespace {

constexpr float kNearPlane = 0.05f;

// Twice the signed area between two edges. With y running down the picture, it is positive when
// the turn from a to b is clockwise.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Rgb ToRgb(Pixel pixel) {
    return Rgb(pixel.r, pixel.g, pixel.b) * (1.0f / 255);
}

Rgb Sample(const Image& texture, Vec2 uv) {
    if (texture.Width() == 0) return kWhite;
    // Texel centres lie at halves: in a texture 4 wide, u = 0.5 gives 1.5, an even blend of texels
    // 1 and 2. At u = 0 it gives -0.5, so the left texel is -1 and gets clamped to the edge.
    const Vec2 point = uv * Vec2(texture.Width(), texture.Height()) - 0.5f;
    const int left = Floor(point.x);
    const int top = Floor(point.y);
    const auto texel = [&](int x, int y) {
        return ToRgb(
            texture.At(std::clamp(x, 0, texture.Width() - 1), std::clamp(y, 0, texture.Height() - 1)));
    };
    const Rgb upper = glm::mix(texel(left, top), texel(left + 1, top), point.x - left);
    const Rgb lower = glm::mix(texel(left, top + 1), texel(left + 1, top + 1), point.x - left);
    return glm::mix(upper, lower, point.y - top);
}

// A studio light from above the viewer's left shoulder, with a wet highlight.
Rgb Light(Rgb color, Vec3 normal) {
    constexpr Vec3 kToLight{-0.25f, 0.58f, -0.775f};
    constexpr Vec3 kHalfway{-0.15f, 0.45f, -0.88f};
    // Facing the light gives 1.08, so bright colours can pass 1 until ToPixel clamps them.
    const float diffuse = 0.7f + 0.38f * std::max(0.0f, glm::dot(normal, kToLight));
    return color * diffuse + 0.13f * Ramp(0.95f, 1, glm::dot(normal, kHalfway));
}

// Keeps a pale fish from fading into a pale page.
Image Outlined(const Image& picture) {
    constexpr Rgb kInk{0.04f, 0.11f, 0.18f};
    constexpr float kStrength = 0.5f;
    // Neighbours are read from the untouched picture, so that ink laid on one pixel does not
    // spread to the next. An empty pixel beside an opaque one gets ink 0.5 and alpha 127; an
    // opaque pixel stays as it is.
    Image result = picture;
    for (int y = 1; y + 1 < picture.Height(); ++y) {
        for (int x = 1; x + 1 < picture.Width(); ++x) {
            const float around = std::max({picture.At(x - 1, y).a, picture.At(x + 1, y).a,
                                           picture.At(x, y - 1).a, picture.At(x, y + 1).a});
            const float own = picture.At(x, y).a / 255.0f;
            const float ink = around / 255 * kStrength * (1 - own);
            if (ink == 0) continue;
            result.At(x, y) = ToPixel((ToRgb(picture.At(x, y)) * own + kInk * ink) / (own + ink));
            // This must follow the colour, because ToPixel sets alpha to 255.
            result.At(x, y).a = static_cast<uint8_t>((own + ink) * 255);
        }
    }
    return result;
}

}  // namespace

Rasteriser::Rasteriser(int width, int height, float fieldOfView)
    : m_picture(width, height),
      m_nearness(static_cast<size_t>(width * height)),
      m_focalLength(height * 0.5f / std::tan(glm::radians(fieldOfView / 2))) {}

void Rasteriser::Draw(const Model& model, const Mat4& toView) {
    const Mesh mesh = model.mesh.Transformed(toView);
    for (const auto& [a, b, c] : mesh.triangles) {
        DrawTriangle(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c], model.texture);
    }
}

Vec2 Rasteriser::Project(Vec3 position) const {
    const Vec2 centre = Vec2(m_picture.Width(), m_picture.Height()) * 0.5f;
    // Picture rows run downwards, so y changes sign. The depth must be above 0, which DrawTriangle
    // checks first.
    return centre + Vec2(position.x, -position.y) * (m_focalLength / position.z);
}

void Rasteriser::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image& texture) {
    const Vec3 depths{a.position.z, b.position.z, c.position.z};
    // A triangle that reaches past the near plane is dropped whole rather than cut.
    if (std::min({depths.x, depths.y, depths.z}) < kNearPlane) return;
    const Vec2 p = Project(a.position);
    const Vec2 q = Project(b.position);
    const Vec2 r = Project(c.position);
    const float area = Cross(q - p, r - p);
    // Written this way round, the test also rejects an area that is not a number.
    if (!(area > 0)) return;  // it faces away

    const Vec2 low = glm::max(glm::min(p, glm::min(q, r)), Vec2(0));
    const Vec2 high =
        glm::min(glm::max(p, glm::max(q, r)), Vec2(m_picture.Width() - 1, m_picture.Height() - 1));
    for (int y = Floor(low.y); y <= high.y; ++y) {
        for (int x = Floor(low.x); x <= high.x; ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            // Each share is the area opposite its corner, so the three add up to the whole and
            // none is negative inside the triangle.
            Vec3 shares{Cross(q - pixel, r - pixel), Cross(r - pixel, p - pixel),
                        Cross(p - pixel, q - pixel)};
            if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;
            // Values divided by depth vary evenly across the screen, so the shares are too, and
            // are scaled back to a sum of 1 below. Halfway on screen between depths 1 and 3, they
            // become 1/2 and 1/6, the nearness 2/3 and the final shares 3/4 and 1/4.
            shares /= depths * area;
            const float nearness = shares.x + shares.y + shares.z;
            float& nearest = m_nearness[y * m_picture.Width() + x];
            if (nearness <= nearest) continue;
            nearest = nearness;
            shares /= nearness;

            const auto blend = [&](auto field) {
                return a.*field * shares.x + b.*field * shares.y + c.*field * shares.z;
            };
            const Rgb color = Sample(texture, blend(&Vertex::uv)) * blend(&Vertex::color);
            m_picture.At(x, y) = ToPixel(Light(color, glm::normalize(blend(&Vertex::normal))));
        }
    }
}

Image RenderIcon(std::span<const Model> surfaces, int width, int height) {
    constexpr int kOversampling = 3;
    constexpr float kFieldOfView = 6;
    constexpr float kFill = 0.96f;
    const Mat4 pose = glm::mat4_cast(Turn(-8, kForward) * Turn(-10, kRight) * Turn(-94, kUp));

    Mesh posed;
    for (const Model& surface : surfaces) posed.Append(surface.mesh.Transformed(pose));
    const Bounds bounds = posed.Extent();
    // The tighter direction decides. At 320 by 200, a fish 10 wide and 4 high needs a height of
    // 6.25 for its width, or about 6.51 with the margin.
    const float span = std::max(bounds.Size().y, bounds.Size().x * height / width) / kFill;
    const float distance = span / 2 / std::tan(glm::radians(kFieldOfView / 2));

    Rasteriser rasteriser(width * kOversampling, height * kOversampling, kFieldOfView);
    // The same pose as was measured, moved so that the centre of its bounds lies straight ahead of
    // the eye.
    const Mat4 toView = Placement(kForward * distance - bounds.Centre(), kNoTurn) * pose;
    for (const Model& surface : surfaces) rasteriser.Draw(surface, toView);
    // Outlining after the shrinking makes the line one final pixel wide.
    return Outlined(rasteriser.Picture().Shrunk(kOversampling));
}

}  // namespace nv::bake::models
