// Dressing the scene for a place. The pictures are drawn to suit these placements: each one's
// viewBox, in content/art/pictures/Android/other, says which part of the view its layer covers.

#include <algorithm>

#include "engine/io/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/presentation/SceneMode.h"

namespace nv {
namespace {

constexpr std::string_view kBirdFolder = "Map/bird";
const Assets::Needed kBirdFrames({std::string(kBirdFolder) + "/"}, "the frames of the bird over the water");

// The first three values match DayState, because the fades index m_texStage with the state's
// number.
enum Picture { kDay, kDusk, kNight, kShadow, kPictureCount };

// The water is drawn at 1100, between the sky and these.
constexpr int kShadowQueue = 1150;
constexpr int kSceneryQueue = 1200;

// Either scale is given, or pixelsPerScale, which then replaces it.
struct Placement {
    Vec3 position;
    Vec2 scale{};
    float pixelsPerScale = 0;  // when set, the scale follows the picture's size
};

// Entry 0 belongs to stage 1, so the order of the entries must follow the stage numbers.
constexpr Placement kStagePlacements[] = {
    {{0.3f, 0.91f, 0.21f}, {1, 0.4f}},    {{0.3f, 0.8f, 0.16f}, {1, 0.3f}},
    {{0.3f, 0.62f, 0.18f}, {0.9f, 0.3f}}, {{0.3f, 0, 0.25f}, {}, 1700},
    {{0.3f, -0.12f, 0.28f}, {}, 800},     {{0.3f, 0.31f, 0.42f}, {1, 0.35f}},
    {{0.3f, 1.02f, 0.35f}, {}, 1500},     {{0.3f, 0.34f, 0.62f}, {1, 0.32f}},
    {{0.3f, 0.05f, -0.01f}, {}, 1200},
};
constexpr Placement kOtherPlacement{{0.3f, 1.02f, 0.35f}, {}, 1500};

void Place(Node& layer, Vec3 position, Vec3 scale) {
    layer.SetActive(true);
    layer.SetLocalPosition(position);
    layer.SetLocalScale(scale);
}

// Each call makes a new material, so a layer can change its colour and picture without touching
// the other layers.
MaterialPtr GiveMaterial(const Node& layer, std::string_view shader, int queue) {
    const MaterialPtr material = Material::Create(shader);
    material->SetRenderQueue(queue);
    layer.GetComponentInChildren<MeshRenderer>(Search::All)->SetMaterial(material);
    return material;
}

}  // namespace

void SceneEnvCtrlV2::LoadOn(std::vector<TexturePtr> textures) {
    // Without its pictures a place is open water under the sky.
    m_tmStageParent->SetActive(textures.size() > kNight);
    m_texStage = std::move(textures);
    // Fills up with null, so that indexing by Picture stays in range however few pictures came.
    m_texStage.resize(kPictureCount);
    CreateMaterials();
    // Without all three skies _bInitDone is not set here, and on a first load OnUpdate then leaves
    // the sky alone.
    if (std::ranges::count(m_texSky, nullptr) > 0) return;

    m_bAutoSwitch = true;
    m_bNowNext = false;
    m_eCurrDayState = DayState::baitian;
    // The plain daylight goes first, because the challenge and the competition set their own light
    // over it.
    ApplyLighting(LightingOf(m_eCurrDayState));
    if (SceneMode::IsChallenge()) {
        DressForChallenge();
    } else {
        PlaceScenery();
        ShowPictures(m_texSky[kDay], m_texStage[kDay]);
        if (SceneMode::IsCompetition()) DressForCompetition();
        constexpr float kNewYearLight = 0.75f;
        // Set last, so it also replaces the competition's 0.64. A later fade starts from this
        // value and leaves it for that of the new time of day.
        if (SceneMode::IsNewYear()) m_lightMain->intensity = kNewYearLight;
    }
    _bInitDone = true;
}

// Needs m_texStage at its full size. The rising queues draw layer B over A, then C, then D,
// whatever their depth. C and D take the night and dusk slots; they are placed only in a late
// challenge, where no fade uses those slots.
void SceneEnvCtrlV2::CreateMaterials() {
    const char* skyShader = SceneMode::IsChallenge() ? "Custom/ChallengeAlpha" : "Custom/WC_Sky";
    m_matSky = GiveMaterial(GetNode(), skyShader, RenderQueue::kBackground);
    m_matStageShadow = GiveMaterial(*m_tmStageShadow, "Transparent/Diffuse", kShadowQueue);
    m_matStageA = GiveMaterial(*m_tmStageA, "Transparent/Diffuse", kSceneryQueue);
    m_matStageB = GiveMaterial(*m_tmStageB, "Transparent/Diffuse", kSceneryQueue + 1);
    m_matStageC = GiveMaterial(*m_tmStageC, "Transparent/Diffuse", kSceneryQueue + 2);
    m_matStageD = GiveMaterial(*m_tmStageD, "Transparent/Diffuse", kSceneryQueue + 3);
    m_matStageShadow->SetMainTexture(m_texStage[kShadow]);
    m_matStageC->SetMainTexture(m_texStage[kNight]);
    m_matStageD->SetMainTexture(m_texStage[kDusk]);
}

void SceneEnvCtrlV2::PlaceScenery() {
    // std::ssize is signed, so the comparison stays right for a stage number of 0 or less, which
    // gets the common placement.
    const bool listed = stageIdx >= 1 && stageIdx <= std::ssize(kStagePlacements);
    const Placement& placement = listed ? kStagePlacements[stageIdx - 1] : kOtherPlacement;
    Vec2 scale = placement.scale;
    // For stage 4, a picture of 2048 by 512 at 1700 pixels gives a scale of about 1.2 by 0.3. The
    // height goes to z, and y stays 1. A missing picture leaves the scale at the table's value.
    if (const TexturePtr& day = m_texStage[kDay]; day && placement.pixelsPerScale > 0) {
        scale = Vec2(day->Width(), day->Height()) / placement.pixelsPerScale;
    }
    // Both layers lie in exactly the same place, so a fade changes the picture without moving the
    // land.
    Place(*m_tmStageA, placement.position, {scale.x, 1, scale.y});
    Place(*m_tmStageB, placement.position, {scale.x, 1, scale.y});

    m_tmStageShadow->SetActive(false);
    if (stageIdx == 2 || stageIdx == 3) {
        Place(*m_tmStageShadow, {0, -1.77f, -2}, Vec3(stageIdx == 2 ? 0.1f : 0.3f));
        // Placed but fully transparent to begin with.
        m_matStageShadow->SetColor(kWhite.WithAlpha(0));
    }
}

void SceneEnvCtrlV2::DressForChallenge() {
    constexpr Vec3 kSceneryScale{1.65f, 1, 1};
    Place(GetNode(), {0.05f, 2.92f, 3.32f}, {1.1f, 0.7f, 0.5f});
    GetNode().SetLocalEuler({30, 0.53f, 0.2f});
    m_tmStageA->SetLocalEuler({-30, -180, 0});
    m_tmStageShadow->SetLocalEuler({30, 0, 0});
    // The earlier chapters return before the bird is loaded. The empty m_birdFrames is what makes
    // OnUpdate pulse the shadow layer instead.
    if (!SceneMode::IsLateChallenge()) {
        Place(*m_tmStageA, {-0.06f, 0.79f, -4.66f}, kSceneryScale);
        Place(*m_tmStageShadow, {-0.36f, 0.97f, -0.88f}, {0.25f, 1, 0.25f});
        // Dusk and night are left at 0, which switches both point lights off.
        ApplyLighting({{0.772f, 0.345f, 0.545f}, 0.64f});
        ShowPictures(m_texSkyChallenge, m_texStage[kDay]);
        return;
    }
    Place(*m_tmStageA, {-0.06f, 1.81f, -4.08f}, kSceneryScale);
    Place(*m_tmStageC, {-1.24f, 0.13f, -0.23f}, Vec3(0.05f));
    Place(*m_tmStageD, {-2.24f, 0.67f, -1.02f}, {0.05f, 0.05f, 0.015f});
    m_tmStageD->SetLocalEuler({31.4f, 0, 0});
    Place(*m_tmStageShadow, {0.566f, 0.223f, -0.984f}, kOne);
    // Each frame lies there twice, as a PNG and baked beside it.
    for (const std::string& file : Assets::List(kBirdFolder)) {
        // The frames play in the order in which List returns them.
        if (file.ends_with(".png"))
            m_birdFrames.push_back(Texture::Load(std::string(kBirdFolder) + "/" + file));
    }
    ApplyLighting({{0.3f, 0.67f, 0.6f}, 0.64f});
    ShowPictures(m_texSkyChallengeTwo, m_texStage[kDay]);
}

// Runs after PlaceScenery and ShowPictures and replaces part of their work: layer A gets a new
// placement and picture, while the sky stays that of day.
void SceneEnvCtrlV2::DressForCompetition() {
    m_tmStageShadow->SetActive(false);
    Place(*m_tmStageA, {0, 0.5f, 0}, {1.4f, 1, 0.4f});
    ApplyLighting({Color::Bytes(153, 159, 195), 0.64f});
    ShowPictures(m_texSky[kDay], m_texGameEntryBg);
}

// Shows one pair of pictures with no fade: layer B is transparent and both sky slots hold the same
// picture. This agrees with _bCurrDir starting as true, since the first fade then brings in layer
// B.
void SceneEnvCtrlV2::ShowPictures(const TexturePtr& sky, const TexturePtr& stage) {
    m_matStageA->SetMainTexture(stage);
    m_matStageB->SetColor(kWhite.WithAlpha(0));
    m_matSky->SetFloat("_Blend", 0);
    m_matSky->SetTexture("_MainTex", sky);
    m_matSky->SetTexture("_Texture2", sky);
}

}  // namespace nv
