/*
 * Loads numbered pictures from a temporary asset folder and checks which of them reach the
 * callback. SetUp writes the picture files and creates the OtherBundle component, each test calls
 * one of the Try functions, and m_note records the names it was given. The last test checks how
 * long loaded pictures stay in memory.
 */
#include <gmock/gmock.h>

#include "engine/io/Assets.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/OtherBundle.h"
#include "support/ExpectedErrors.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using testing::ElementsAre;

constexpr const char* kOnePixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgABSK+kcQAAAABJRU5ErkJggg==";

class OtherBundleTest : public testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoot(m_assets.Path());
        // The stage_10 set has no 03, so its 04 lies behind a gap. The ct set has one picture more
        // than the test asks for.
        for (const std::string picture :
             {"bg_10/stage_10_01", "bg_10/stage_10_02", "bg_10/stage_10_04", "ch_02/stage_02_01",
              "ca_ct/ct_00", "ca_ct/ct_01", "ca_ct/ct_02", "water_003/water_003_01"}) {
            ASSERT_TRUE(Files::WriteAtomic(Assets::PathOf("Android/other/" + picture + ".png"),
                                           *Base64Decode(kOnePixelPng)));
        }
        Node::Create("evt")->AddComponent<OtherBundle>();
    }

    TemporaryFolder m_assets;
    std::vector<std::string> m_names;
    // Clears the names first, so m_names describes the latest call alone.
    const OtherBundle::OnTextures m_note = [this](const std::vector<TexturePtr>& pictures) {
        m_names.clear();
        for (const TexturePtr& picture : pictures) m_names.push_back(picture->Name());
    };
};

TEST_F(OtherBundleTest, GivesThePicturesUpToTheFirstGap) {
    OtherBundle::TryStageBg(10, m_note);
    EXPECT_THAT(m_names, ElementsAre("stage_10_01", "stage_10_02"));
    EXPECT_TRUE(OtherBundle::xinshou);

    // The 2 is a count and numbering starts at 00, so ct_02 is left out although it exists.
    OtherBundle::TryChristmasActivitiesBg("ct", 2, m_note);
    EXPECT_THAT(m_names, ElementsAre("ct_00", "ct_01"));

    // With the challenge flag set, the place decides the folder and the stage number 3 passed
    // below has no effect.
    TUI_WorldSphere::sm_bChallenge = true;
    ViewTiny_ChallengeShow::m_sIPlace = 5;
    OtherBundle::TryStageBg(3, m_note);
    EXPECT_THAT(m_names, ElementsAre("stage_02_01"));
    EXPECT_FALSE(OtherBundle::xinshou);

    // m_names still holds stage_02_01 here, so finding it empty proves that the callback ran even
    // though the folder is missing.
    ExpectedErrors errors;
    OtherBundle::TryWater(9, m_note);
    EXPECT_TRUE(m_names.empty());
    EXPECT_THAT(errors.Take(), ElementsAre("missing asset: Android/other/water_009"));
}

TEST_F(OtherBundleTest, KeepsPicturesUntilTheSceneIsLeft) {
    std::weak_ptr<Texture> water;
    // The test keeps a weak_ptr, so it does not itself hold the picture alive; ClearOnLeaveScene
    // has to release the last owner.
    OtherBundle::TryWater(3, [&](const std::vector<TexturePtr>& pictures) { water = pictures.at(0); });
    EXPECT_FALSE(water.expired());
    OtherBundle::ClearOnLeaveScene();
    EXPECT_TRUE(water.expired());
}

}  // namespace
}  // namespace nv
