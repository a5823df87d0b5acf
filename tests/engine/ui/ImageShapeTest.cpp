#include <gtest/gtest.h>

#include "engine/ui/Atlas.h"
#include "engine/ui/ImageShape.h"
#include "engine/ui/WidgetMesh.h"

namespace nv {
namespace {

// A fitted image keeps its own shape in any rectangle, touching two of its sides, in its middle.
TEST(ImageShape, AFittedImageKeepsItsShapeInTheMiddleOfItsRectangle) {
    struct Case {
        Vec2 image;
        Box rectangle;
        Box drawn;
    };
    const Case kCases[] = {
        {{100, 50}, {{-50, -50}, {50, 50}}, {{-50, -25}, {50, 25}}},  // wider than the rectangle
        {{50, 100}, {{0, 0}, {200, 100}}, {{75, 0}, {125, 100}}},     // taller
        {{128, 44}, {{-54, -27}, {54, 27}}, {{-54, -18.5625f}, {54, 18.5625f}}},
        {{20, 10}, {{0, 0}, {80, 40}}, {{0, 0}, {80, 40}}},  // grown, its shape already
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.image.x << " x " << c.image.y);
        const SpriteFrame frame{.texture = nullptr, .uv = {{0, 0}, {1, 1}}, .size = c.image};
        WidgetMesh mesh;
        ImageShape{.mode = ImageMode::Fitted}.Build(frame, c.rectangle, kWhite, mesh);
        EXPECT_NEAR(mesh.bounds.min.x, c.drawn.min.x, 1e-3f);
        EXPECT_NEAR(mesh.bounds.min.y, c.drawn.min.y, 1e-3f);
        EXPECT_NEAR(mesh.bounds.max.x, c.drawn.max.x, 1e-3f);
        EXPECT_NEAR(mesh.bounds.max.y, c.drawn.max.y, 1e-3f);
    }
}

}  // namespace
}  // namespace nv
