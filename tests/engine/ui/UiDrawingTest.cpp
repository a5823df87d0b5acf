/*
 * Draws a stage and checks the outcome at two levels: the pixels of an offscreen window, and the
 * list of batches that the collector hands to the renderer. The pixel tests create the window
 * before the stage, so it also outlives it. The batch test needs no window, as it reads only the
 * render queue of each batch in drawing order.
 */
#include <gmock/gmock.h>

#include "engine/host/Window.h"
#include "engine/render/FrameCollector.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/GlyphCache.h"
#include "support/UiStage.h"

namespace nv {
namespace {

using testing::ElementsAre;

constexpr int kWidth = 320;
constexpr int kHeight = 568;

// Packs the colour as 0xRRGGBB. Screen y counts up from the bottom and image rows count down from
// the top, hence the flip; a point has to lie at least one pixel above the bottom edge.
int RgbAt(const Image& image, Vec2 units) {
    const Vec2 pixel = UiStage::ToScreen(units);
    const std::uint8_t* rgb = image.At(int(pixel.x), image.height - int(pixel.y));
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

std::vector<int> Queues() {
    FrameCollector collector;
    const DrawList& list = collector.Collect().front();
    std::vector<int> queues;
    // Every entry has to be a quad batch: std::get throws on any other kind.
    for (size_t i = 0; i < list.Size(); ++i) queues.push_back(std::get<QuadBatch>(list[i]).renderQueue);
    return queues;
}

TEST(UiDrawing, LayersClipsFadesAndFills) {
    Window window({.title = "", .width = kWidth, .height = kHeight, .offscreen = true});
    UiStage stage(R"(
        <Panel name="front" depth="2" clip="100 100"><Solid name="red" size="300" color="#f00"/></Panel>
        <Solid name="blue" size="200" color="#00f"/>
        <Sprite name="over" sprite="white" size="20" pos="80 0"/>
        <Solid name="again" size="20" pos="80 0" color="#0f0"/>
        <Widget name="faded" alpha="0.4"><Solid name="half" size="40" pos="0 200" alpha="0.5"/></Widget>
        <Sprite name="bar" sprite="white" size="200 40" pos="0 -200" fill="Left" amount="0.25"/>
        <Sprite name="clock" sprite="white" size="100" pos="0 -400" fill="Clockwise" amount="0.3"/>)",
                  kWidth, kHeight);
    const Image image = window.Capture();
    // Alphas multiply down the tree: 0.4 * 0.5 = 0.2 of white over black is 51, or 0x33. The bar
    // fills from its right edge leftwards, so a quarter of 200 covers 50 to 100. The clock covers
    // 0.3 * 360 = 108 degrees from the top: its first point lies at 45 degrees, its second at
    // about 153.
    const std::pair<Vec2, int> kExpected[] = {
        {{0, 0}, 0xff0000},     {{0, 70}, 0x0000ff}, {{80, 0}, 0x00ff00},    {{0, 200}, 0x333333},
        {{70, -200}, 0xffffff}, {{30, -200}, 0},     {{30, -370}, 0xffffff}, {{20, -440}, 0},
    };
    for (const auto& [at, rgb] : kExpected) EXPECT_EQ(RgbAt(image, at), rgb) << at.x << ", " << at.y;
}

TEST(UiDrawing, BatchesRowsAndKeepsPanelsInOrderAcrossQueues) {
    std::string rows;
    // Rows 90 high at steps of 100 don't overlap, so like parts of all eight can share a batch.
    for (int y = -400; y < 400; y += 100) {
        rows += "<Sprite name='row' sprite='white' size='90' pos='0 " + std::to_string(y) +
                "'><Label name='text' text='Hi'/>" +
                "<Sprite name='badge' sprite='white' size='20'/><Label name='count' text='1'/></Sprite>";
    }
    UiStage stage(rows + R"(
        <Panel name="popup" depth="9"><Label name="a" text="a"/></Panel>
        <Panel name="beforeFish" depth="5" queue="3150"><Solid name="b" size="9"/></Panel>
        <Solid name="parked" size="50" pos="0 8000"/>)");
    // Four batches serve the rows: sprites, texts, badges and counts. The popup asks for no queue,
    // yet is raised to 3150 to stay above the panel beneath it. The parked widget, far off the
    // screen, adds no batch.
    EXPECT_THAT(Queues(), ElementsAre(3000, 3000, 3000, 3000, 3150, 3150));
}

TEST(UiDrawing, TextSurvivesAFullGlyphPage) {
    Window window({.title = "", .width = kWidth, .height = kHeight, .offscreen = true});
    UiStage stage(R"(<Label name="text" text="Perch 河鲈" fontSize="80" outline="#f00"/>)", kWidth, kHeight);
    const Image before = window.Capture();
    GlyphCache& glyphs = GlyphCache::Shared();
    const int generation = glyphs.Generation();
    // Huge glyphs use up the page until the cache starts a new generation, which leaves the
    // label's glyphs to be made again.
    for (char32_t code = U'一'; glyphs.Generation() == generation; ++code)
        glyphs.Get({.code = code, .size = 1600});
    // Opaque alpha accounts for one 255 per pixel; the surplus proves that text was drawn, so the
    // comparison below can't pass on two blank images.
    EXPECT_GT(std::ranges::count(before.pixels, 255), kWidth * kHeight + 1000);
    EXPECT_TRUE(window.Capture().pixels == before.pixels);
}

}  // namespace
}  // namespace nv
