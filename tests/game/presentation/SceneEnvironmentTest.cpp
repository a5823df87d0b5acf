/*
 * Checks the fishing scene's backdrop, lamps, water and seasonal dressing against a simulated
 * clock and a chosen stage. Load fixes the time and place, builds the scene and hands the stage's
 * pictures to the environment controller; tests then let seconds pass and read materials and
 * nodes. Place, challenge and event choices are static state that the scene reads, so tests set
 * them before calling Load.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/presentation/SceneObject.h"
#include "game/presentation/WaterAWater.h"
#include "game/presentation/theme/ChristmasThemeCtrl.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/OtherBundle.h"
#include "support/Frames.h"

namespace nv {
namespace {

using enum SceneEnvCtrlV2::DayState;

class SceneEnvironment : public testing::Test {
protected:
    // Stages count from 1 with three to a map page: stage 8 gives page 2, index 1, and stage 10
    // gives page 3, index 0. Clock and place are set before the scene is instantiated, so its
    // components start with them.
    void Load(int stage, int minute) {
        Calendar::Simulate({2027, 3, 1, 12, minute, 0});
        ScenePlaceData::nSelMapPage = (stage - 1) / 3;
        ScenePlaceData::nSelLocIndex = (stage - 1) % 3;
        m_root = Instantiate("Fishing/Environment");
        RunSeconds(1);
        OtherBundle::TryStageBg(stage, [](const std::vector<TexturePtr>& pictures) {
            EXPECT_EQ(pictures.size(), 4u);
            SceneEnvCtrlV2::Instance->LoadOn(pictures);
        });
    }

    Material& MaterialOf(std::string_view node) const {
        return *m_root->FindDescendant(node)->GetComponentInChildren<MeshRenderer>()->GetMaterial();
    }

    // The sky and the scenery that are fully in view.
    std::string Shown() const {
        // The sky blends two textures while sceneries A and B cross-fade with it. At 0 the sky's
        // _MainTex and A are in view, at 1 _Texture2 and B; anything between is reported as a
        // fade, since neither side is complete.
        const float blend = MaterialOf("Sky").GetFloat("_Blend");
        if (blend != 0 && blend != 1) return "a fade";
        EXPECT_EQ(MaterialOf("A").GetColor().a, 1 - blend);
        EXPECT_EQ(MaterialOf("B").GetColor().a, blend);
        return MaterialOf("Sky").GetTexture(blend ? "_Texture2" : "_MainTex")->Name() + " " +
               MaterialOf(blend ? "B" : "A").MainTexture()->Name();
    }

    // SceneObject gets its water and boat nodes before the theme is added, so the theme can find
    // them when it starts.
    void AddTheme() {
        const Ref<SceneObject> scene = m_root->AddComponent<SceneObject>();
        scene->m_tmWaterSurface = m_root->FindDescendant("WaterSurface");
        scene->m_tmBoatParent = Node::Create("boats", m_root);
        m_root->AddComponent<ChristmasThemeCtrl>();
        RunSeconds(2.1f);
    }

    Ref<Node> m_root;
};

TEST_F(SceneEnvironment, TenMinutesHoldADayADuskAndANight) {
    // The cycle repeats every ten minutes: 14:59 falls at 4:59 and is still day, 15:00 at 5:00 is
    // dusk, and 16:00 at 6:00 is night.
    EXPECT_EQ(SceneEnvCtrlV2::DayStateAt({2027, 3, 1, 9, 14, 59}), baitian);
    EXPECT_EQ(SceneEnvCtrlV2::DayStateAt({2027, 3, 1, 9, 15, 0}), bangwan);
    EXPECT_EQ(SceneEnvCtrlV2::DayStateAt({2027, 3, 1, 9, 16, 0}), wanshang);
}

TEST_F(SceneEnvironment, ArrivingAtNightFadesToTheNightsOwnPictures) {
    Load(2, 7);
    // Minute 7 is already night, yet the day pictures come first and the night ones are reached by
    // a fade.
    EXPECT_EQ(Shown(), "Day stage_02_01");
    RunSeconds(9);
    EXPECT_EQ(Shown(), "Night stage_02_03");
    EXPECT_EQ(m_root->Find<Light>("NightLamp")->intensity, 3);
}

TEST_F(SceneEnvironment, AChangeDuringAFadeEndsThatFadeFirst) {
    Load(1, 0);
    // The second request comes 2 s into the first fade. Two steps must still lead from day through
    // dusk to night, and the dusk lamp must not be left on.
    for (int i = 0; i < 2; ++i) {
        SceneEnvCtrlV2::Instance->m_bNowNext = true;
        RunSeconds(2);
    }
    EXPECT_EQ(Shown(), "a fade");
    RunSeconds(4);
    EXPECT_EQ(Shown(), "Night stage_01_03");
    EXPECT_FALSE(m_root->Find<Light>("DuskLamp")->IsEnabled());
}

TEST_F(SceneEnvironment, AChallengeKeepsItsLookWhileTheTimeOfDayGoesOn) {
    TUI_WorldSphere::sm_bChallenge = true;
    ViewTiny_ChallengeShow::m_sIPlace = 7;
    Load(8, 7);
    RunSeconds(9);
    // The day state has moved on to night although the sky and scenery stay the challenge's own.
    EXPECT_EQ(SceneEnvCtrlV2::Instance->m_eCurrDayState, wanshang);
    EXPECT_EQ(Shown(), "Storm stage_02_01");
    EXPECT_TRUE(MaterialOf("C").MainTexture()->Name().starts_with("bird"));
}

TEST_F(SceneEnvironment, TheWaterRunsThroughItsCellsAndOnlyTheSheetsItHas) {
    Load(1, 0);
    const Ref<WaterAWater> water = m_root->FindDescendant("WaterSurface")->AddComponent<WaterAWater>();
    // A rate above the frame rate moves the water one cell a frame. With 4 by 4 cells, frame 6 is
    // column 2, row 1, hence the offset (0.5, -0.25); frame 16 opens the second sheet and frame 32
    // returns to the first.
    water->m_iAniFramePerSec = 100;
    OtherBundle::TryWater(2, Bind(water, &WaterAWater::LoadOn));
    const Material& material = MaterialOf("WaterSurface");
    RunFrames(6);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vec2(0.5f, -0.25f));
    RunFrames(10);
    EXPECT_EQ(material.MainTexture()->Name(), "water_002_02");
    RunFrames(16);
    EXPECT_EQ(material.MainTexture()->Name(), "water_002_01");
}

TEST_F(SceneEnvironment, OnlyTheEventPlaceIsDressedAndTheNewYearHasNoSanta) {
    TUI_WorldSphere::sm_bNewYearActivities = true;
    for (const int stage : {9, 10}) {
        Load(stage, 0);
        AddTheme();
        EXPECT_EQ(bool(m_root->Find("Tower")), stage == 10);
        EXPECT_EQ(m_root->FindDescendant("WaterSurface")->IsActive(), stage != 10);
        EXPECT_FALSE(m_root->Find("SantaClaus"));
        // The scene goes at once, so the next pass loads stage 10 without stage 9's nodes around.
        m_root->DestroyNow();
    }
}

TEST_F(SceneEnvironment, SantaFliesThereAndBackAndHisFlightEndsWithTheScene) {
    Load(10, 0);
    AddTheme();
    RunSeconds(55);
    EXPECT_EQ(m_root->Find("SantaClaus")->LocalPosition().x, 11.38f);
    EXPECT_EQ(MaterialOf("SantaClaus").GetColor().a, 0);
    RunSeconds(105);
    EXPECT_LT(m_root->Find("SantaClaus")->LocalPosition().x, 0);
    EXPECT_EQ(MaterialOf("SantaClaus").GetColor().a, 1);
    m_root->DestroyNow();
    // Nothing is asserted here: the extra time lets any part of the flight still running act after
    // its node is gone.
    RunSeconds(30);
}

}  // namespace
}  // namespace nv
