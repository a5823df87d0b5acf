/*
 * Checks a camera's coordinate conversions, the order in which the collector lists draws, and how
 * often the afterRender callback runs. Scenes come from templates or bare nodes, and the results
 * are read as numbers and draw lists, without looking at pixels. The collector turns the active
 * cameras and renderers into one list for each camera that has something to show.
 */
#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace nv {
namespace {

TEST(Camera, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    Screen::SetSize(600, 1000);
    const Ref<Camera> camera =
        Template::Parse(R"(<Camera name="c" pos="0 4 0" rot="30 10 0" scale="0.01" viewport="0 0.5 1 0.5"/>)")
            .Instantiate()
            ->GetComponent<Camera>();
    const Vec3 point(1, 0, 7);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-4f);

        // Going along the ray by the plain distance must land on the point, so its direction has
        // to be of unit length despite the node's scale of 0.01.
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

        const Vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vec4(point, 1);
        // The viewport is the upper half of 600 by 1000: 600 by 500 pixels starting at y = 500.
        // Hence half sizes of 300 and 250, and the 500 added to y.
        EXPECT_NEAR((clip.x / clip.w + 1) * 300, onScreen.x, 0.01f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 250 + 500, onScreen.y, 0.01f);
    }
}

TEST(Camera, DrawsItsLayersByQueueThenSolidsNearFirstAndBlendsFarFirst) {
    const Ref<Node> root = Template::Parse(R"(
        <Node name="root">
          <Camera name="second" depth="5" clear="Depth" layers="Default"/>
          <Camera name="first" layers="UI"/>
          <Camera name="wiped" depth="-1"/>
          <MeshRenderer name="raised" mesh="Quad" pos="0 0 9" queue="3100"/>
          <MeshRenderer name="nearGlass" mesh="Quad" pos="0 0 1" shader="Unlit/Transparent"/>
          <MeshRenderer name="farGlass" mesh="Quad" pos="0 0 2" shader="Unlit/Transparent"/>
          <MeshRenderer name="farWall" mesh="Quad" pos="0 0 4"/>
          <MeshRenderer name="nearWall" mesh="Quad" pos="0 0 3"/>
          <MeshRenderer name="off" mesh="Quad" enabled="false"/>
          <MeshRenderer name="other" mesh="Quad" layer="UI"/>
        </Node>)")
                               .Instantiate();

    FrameCollector collector;
    const std::span<const DrawList> lists = collector.Collect();
    // Three cameras give two lists: "wiped" comes first by depth and gets none. The six draws are
    // the five below and "other", which "first" sees on the UI layer; the disabled quad is left
    // out.
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(collector.DrawCalls(), 6);
    std::size_t position = 0;
    // The walls go near to far (z 3, 4), the glass far to near (z 2, 1), and "raised" last for its
    // queue of 3100, though it is farthest away.
    for (const char* name : {"nearWall", "farWall", "farGlass", "nearGlass", "raised"}) {
        EXPECT_EQ(std::get<MeshDraw>(lists[1][position++]).material,
                  root->Find<MeshRenderer>(name)->GetMaterial().get())
            << name;
    }
}

TEST(Camera, AfterRenderRunsOnceAFrameThoughNothingIsDrawn) {
    const Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
    int calls = 0;
    camera->afterRender.Add([&] { ++calls; });
    Frame::Run();
    // Collecting by hand between frames must not call back; the count of 2 comes from the two
    // frames run while the camera was enabled.
    FrameCollector().Collect();
    Frame::Run();
    camera->SetEnabled(false);
    Frame::Run();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace nv
