#pragma once

#include <array>

#include "engine/core/Math.h"

namespace nv {

class RenderTexture;

enum class ClearMode { Color, Depth, Nothing };

// How one camera sees one frame, as plain values.
struct View {
    Mat4 toWorld{1.0f};  // the camera's place and rotation
    Mat4 projection{1.0f};
    bool orthographic = false;
    glm::ivec4 viewport{0, 0, 0, 0};  // x, y, width and height in pixels, from the bottom left
    ClearMode clear = ClearMode::Nothing;
    Color background{0, 0, 0, 1};
    const RenderTexture* target = nullptr;  // null is the screen
    bool blurred = false;

    Vec3 Right() const { return toWorld[0]; }
    Vec3 Up() const { return toWorld[1]; }
    Vec3 Forward() const { return toWorld[2]; }
    Vec3 Position() const { return toWorld[3]; }
    // From world axes with the camera at the origin to clip space.
    Mat4 CentredToClip() const { return projection * Mat4(glm::transpose(glm::mat3(toWorld))); }
};

// The light that falls on one layer.
struct LightSet {
    static constexpr int kMaxPoints = 2;

    struct Point {
        Vec3 position{0, 0, 0};
        Vec3 color{0, 0, 0};
        float range = 1;
    };

    Vec3 ambient{0, 0, 0};
    Vec3 towardsSun{0, 1, 0};
    Vec3 sunColor{0, 0, 0};
    std::array<Point, kMaxPoints> points;
    Vec3 fogColor{0, 0, 0};
    float fogDensity = 0;
};

// The direction towards a lamp above the viewer's left shoulder.
inline Vec3 TowardsStudioLight(const View& view) {
    return glm::normalize(view.Up() * 0.7f - view.Right() * 0.3f - view.Forward() * 0.65f);
}

}  // namespace nv
