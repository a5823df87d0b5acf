// The lines of content/shaders/draws.txt: each way of drawing reads back as it was written, and a line that
// names no such way is refused with the cause.

#include <gtest/gtest.h>

#include "engine/render/gl/GpuState.h"

namespace nv {
namespace {

// The sample sets something in each of the six columns, so a field that ToText drops or FromText
// misreads makes the two states differ.
TEST(GpuStateTest, AWayReadsBackAsItWasWritten) {
    const GpuState sky{.geometry = GpuState::Geometry::Mesh,
                       .shader = "Custom/WC_Sky",
                       .variant = {.skinned = true, .fog = true},
                       .depthTest = true,
                       .target = GpuState::Target::PictureWithoutDepth,
                       .textures = {{.levels = true, .powerOfTwoHeight = false, .repeatU = true},
                                    {.alpha = true, .powerOfTwoWidth = false, .repeatV = true}}};
    // A texture's size tells which sides are powers of two: 16 for one that is, 12 for one that is
    // not. The first texture clears only powerOfTwoHeight and gives 16x12, the second only
    // powerOfTwoWidth and gives 12x16.
    EXPECT_EQ(
        sky.ToText(),
        "mesh | Custom/WC_Sky | skinned fog | depth | picture-without-depth | rgba levels 16x12 repeat-u, "
        "alpha 12x16 repeat-v");
    EXPECT_EQ(GpuState::FromText(sky.ToText()), sky);

    // With only the shader named, geometry falls back to quads and the target to the screen, and
    // each empty column is written as "-" so that the line keeps its six columns.
    const GpuState sprite{.shader = "Unlit/Transparent Colored"};
    EXPECT_EQ(sprite.ToText(), "quads | Unlit/Transparent Colored | - | - | screen | -");
    EXPECT_EQ(GpuState::FromText(sprite.ToText()), sprite);
}

TEST(GpuStateTest, ALineThatNamesNoWayIsRefused) {
    // The first line lacks its sixth column. The others each spoil one column, from left to right,
    // and the last three spoil the texture: an unknown format, a side of 20, and no size.
    constexpr const char* kLines[] = {
        "quads | Unlit/Transparent Colored | - | - | screen",
        "lines | Unlit/Transparent Colored | - | - | screen | -",
        "quads | Unlit/Nothing | - | - | screen | -",
        "quads | Unlit/Transparent Colored | mirrored | - | screen | -",
        "quads | Unlit/Transparent Colored | - | stencil | screen | -",
        "quads | Unlit/Transparent Colored | - | - | window | -",
        "quads | Unlit/Transparent Colored | - | - | screen | rgb 16x16",
        "quads | Unlit/Transparent Colored | - | - | screen | rgba 16x20",
        "quads | Unlit/Transparent Colored | - | - | screen | rgba levels",
    };
    for (const char* line : kLines) EXPECT_THROW(GpuState::FromText(line), std::runtime_error) << line;
}

}  // namespace
}  // namespace nv
