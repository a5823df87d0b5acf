// Holds the baked models to what the fishing code expects of them, through the engine's own loader.

#include <gtest/gtest.h>

#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/io/Assets.h"
#include "engine/render/Animation.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "support/Frames.h"

namespace nv {
namespace {

// Gives folder and name without extension, the form that Model::Instantiate takes. An empty folder
// fails here, since the loops over the result would otherwise pass without checking a model.
std::vector<std::string> ModelsIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& file : Assets::List(folder)) {
        paths.push_back(folder + "/" + std::filesystem::path(file).stem().string());
    }
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
}

// The height of the mouth in each frame of a leap, for a fish row's model scale and a grade's factor.
std::vector<float> MouthHeightsInLeap(Node& fish, float modelScale, float gradeFactor) {
    const Ref<Animation> clips = fish.Child(0)->GetComponent<Animation>();
    // Models name the mouth in one of two ways; yachi01 is preferred where it exists.
    const Ref<Node> bone = fish.FindDescendant("yachi01");
    const Ref<Node> mouth = bone ? bone : fish.FindDescendant("Dummy_mouth");
    fish.SetLocalScale(std::clamp(modelScale * gradeFactor * 1.6f, 0.45f, 0.85f));
    fish.SetLocalEuler({0, 90, 0});
    // The scale must be set before this, as the depth is taken from it: a model scale of 0.4 and a
    // factor of 1.2 give a scale of 0.768 and a depth of about 0.307.
    fish.SetLocalY(-fish.LocalScale().y * modelScale);

    std::vector<float> heights;
    // The samples stop short of the clip's length, so the last height belongs to the last whole
    // step.
    for (float time = 0; time < clips->State("ty01").Length(); time += Time::kStep) {
        clips->Sample("ty01", time);
        heights.push_back(mouth->Position().y);
    }
    return heights;
}

// A fight waits without a time limit for the mouth to cross the take-off line and to come back.
TEST(Models, EveryCatchLeapsOutOfTheWaterForASecondAndDivesBack) {
    for (const std::string& path : ModelsIn("fish")) {
        SCOPED_TRACE(path);
        const Ref<Node> fish = Model::Instantiate(path);
        const Ref<Animation> clips = fish->Child(0)->GetComponent<Animation>();
        ASSERT_TRUE(clips && fish->GetComponentInChildren<SkinnedMeshRenderer>());
        for (const char* clip : {"yd01", "ty01", "cs01", "dd01"}) ASSERT_TRUE(clips->HasClip(clip)) << clip;

        // The pairs give 0.32, 0.768 and 2.4 before the clamp, so they try its lower limit, its
        // middle and its upper limit.
        for (const auto& [modelScale, gradeFactor] : {std::pair{0.2f, 1.0f}, {0.4f, 1.2f}, {1.0f, 1.5f}}) {
            const std::vector<float> heights = MouthHeightsInLeap(*fish, modelScale, gradeFactor);
            const float takeOffLine = -0.3f * fish->LocalScale().y * modelScale;
            EXPECT_LT(heights.front(), takeOffLine);
            EXPECT_LT(heights.back(), takeOffLine);
            // Counts the steps with the mouth above zero, whether or not they follow one another;
            // times the step length, that is seconds in the air.
            const auto airborne = std::ranges::count_if(heights, [](float height) { return height > 0; });
            EXPECT_GE(airborne * Time::kStep, 1);
        }
        fish->Destroy();
        RunFrames(1);
    }
}

TEST(Models, EveryRodStandsUpBendsForwardAndHoldsItsReelSquare) {
    for (const std::string& path : ModelsIn("Item/Rod/Prefabs")) {
        SCOPED_TRACE(path);
        const Ref<Node> rod = Model::Instantiate(path);
        const Ref<Node> tip = rod->FindDescendant("Dummy_guide006");
        // An unbent rod reaches about 1.15 straight up from its root.
        EXPECT_LT(glm::distance(tip->Position(), kUp * 1.15f), 0.06f);
        EXPECT_NEAR(rod->FindDescendant("Bone rod 01")->LocalEuler().z, 270, 0.01f);

        // The fixed turn must cancel the guide's own, so that the reel ends up aligned with the
        // world. Adding both distances lets neither axis be off.
        const Ref<Node> reel = Node::Create("reel", rod->FindDescendant("Dummy_guide001"));
        reel->SetLocalEuler({-90, -90, 0});
        EXPECT_LT(glm::distance(reel->Up(), kUp) + glm::distance(reel->Forward(), kForward), 0.001f);

        for (int bone = 2; bone <= 7; ++bone) {
            rod->FindDescendant(fmt::format("Bone rod {:02}", bone))->SetLocalEuler({0, 0, 12});
        }
        // With bones 02 to 07 turned 12 degrees each, the tip has to go forward along z and hardly
        // sideways.
        EXPECT_GT(tip->Position().z, 0.3f);
        EXPECT_NEAR(tip->Position().x, 0.05f, 0.1f);
    }
}

// Some boats serve under two placements, and carry a hull for each.
TEST(Models, EveryMooringShowsOneBowAtTheFootOfTheScreen) {
    constexpr int kWidth = 90;
    constexpr int kHeight = 160;
    Screen::SetSize(kWidth, kHeight);
    Window window({.width = kWidth, .height = kHeight, .offscreen = true});
    const Ref<Node> camera =
        Template::Parse(R"(<Camera name="camera" pos="0 4 0" fov="60" near="0.3" background="#ff00ff"/>)")
            .Instantiate();
    const Ref<Node> parent = Node::Create("boats");
    parent->SetLocalY(4);

    // The share of the picture's height above the boat, in a column.
    const auto waterAbove = [](const Image& picture, int x) {
        // The magenta background has no green, so the count runs down to the first pixel with
        // some. A column without a boat gives 160 / 160 = 1.
        int y = 0;
        while (y < kHeight && picture.At(x, y)[1] == 0) ++y;
        return static_cast<float>(y) / kHeight;
    };
    std::map<std::string, Image> firstSight;
    for (int mooring = 0; mooring < 20; ++mooring) {
        // Mooring 17, for example, is a challenge with page 7 / 3 = 2 and index 7 % 3 = 1. These
        // statics must be set before the name and the position are asked for, since neither call
        // is handed the place.
        TUI_WorldSphere::sm_bChallenge = mooring >= 10;
        ScenePlaceData::nSelMapPage = mooring % 10 / 3;
        ScenePlaceData::nSelLocIndex = mooring % 10 % 3;
        int number = 0;
        const std::string name = ScenePlaceData::GetMapBoatName(number);
        SCOPED_TRACE(fmt::format("{} at mooring {}", name, mooring));
        const Ref<Node> boat = Model::Instantiate("Item/Boat/" + name, parent);
        ScenePlaceData::SetBoatPosition(*boat);

        camera->SetLocalEuler({30, 0, 0});
        const Image picture = window.Capture();
        // try_emplace keeps the picture from the first mooring of a boat, so a later mooring of
        // the same boat is compared with that one and a first sight with itself.
        const Image& expected = firstSight.try_emplace(name, picture).first->second;
        EXPECT_NEAR(waterAbove(picture, kWidth / 2), 0.72f, 0.06f);
        for (int x = 0; x < kWidth; x += 4)
            EXPECT_NEAR(waterAbove(picture, x), waterAbove(expected, x), 0.02f) << x;

        // Looking slightly up, the camera must see no part of the boat in the sampled columns.
        camera->SetLocalEuler({-5, 0, 0});
        const Image sky = window.Capture();
        for (int x = 0; x < kWidth; x += 4) EXPECT_EQ(waterAbove(sky, x), 1) << x;
        // The boat has to go before the next one is captured, or both would be in the picture.
        boat->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace nv
