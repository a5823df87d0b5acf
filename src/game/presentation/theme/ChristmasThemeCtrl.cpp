/*
 * Swaps the scene's ordinary scenery for picture layers once the event's bundle has delivered
 * them. OnCreate asks for the pictures, TakePictures keeps them and hides the old scenery, and
 * OnStart starts the delayed build if they are there. OnUpdate drifts the clouds and snow from
 * then on. The reel's face is separate: ReelIconChange hands over its parts, and ShowFace switches
 * them between pressed and released.
 */
#include "game/presentation/theme/ChristmasThemeCtrl.h"

#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/presentation/SceneMode.h"
#include "game/presentation/SceneObject.h"
#include "game/presentation/theme/SantaClaus.h"
#include "game/shell/resources/OtherBundle.h"

namespace nv {
namespace {

const NeededPictures kPictures({"Map/Test/Sky/CASky", "Map/Test/Sky/CASnow"},
                               "the clouds and the snow of the winter theme");

// The numbers of the pictures in the event's bundle.
enum PictureNumber {
    kSky,
    kTower,
    kEye,
    kCap,
    kEar,
    kLitEye,
    kNose,
    kRedNose,
    kMoon,
    kShore,
    kNewYearCount,
    // The New Year's request stops before this number, 10, so numbers 10 to 19 are asked for at
    // Christmas alone.
    kReelIcon = kNewYearCount,
    kSleigh = 12,
    kFirstSanta,
    kPastSanta = 19,
    kChristmasCount,
};

constexpr float kBuildDelay = 2;
constexpr float kDriftSeconds = 65;
constexpr Vec3 kOutOfSight{0, 8888, 0};
constexpr Vec3 kMirrored{-1, 1, 1};

}  // namespace

NV_COMPONENT(ChristmasThemeCtrl);

void ChristmasThemeCtrl::OnCreate() {
    if (!OtherBundle::xinshou) return;
    Instance = this;
    m_isNewYear = SceneMode::IsNewYear();
    OtherBundle::TryChristmasActivitiesBg("ct", m_isNewYear ? kNewYearCount : kChristmasCount,
                                          Bind(this, &ChristmasThemeCtrl::TakePictures));
}

void ChristmasThemeCtrl::TakePictures(std::vector<TexturePtr> pictures) {
    m_pictures = std::move(pictures);
    // Pads with null up to 20, so the picture numbers below that are valid indexes even when 10
    // pictures came. Build hides a layer whose picture is null.
    m_pictures.resize(kChristmasCount);
    SceneObject::Instance->m_tmWaterSurface->SetActive(false);
    SceneEnvCtrlV2::Instance->m_tmStageParent->SetActive(false);
    SceneEnvCtrlV2::Instance->m_tmSkyParent->SetActive(false);
    const Ref<Node> boat = SceneObject::Instance->m_tmBoatParent->Child(0);
    if (boat && !m_isNewYear) boat->SetLocalPosition(kOutOfSight);
}

void ChristmasThemeCtrl::OnStart() {
    if (!m_pictures.empty()) StartRoutine(BuildAfterAWhile());
}

Routine ChristmasThemeCtrl::BuildAfterAWhile() {
    co_await Seconds(kBuildDelay);
    ThemeModel& model = m_CTModel;
    model.BG_1.Build(GetNode(), m_pictures[kSky]);
    model.BG_2.Build(GetNode(), m_pictures[kShore]);
    model.Clouds.Build(GetNode(), Texture::Load("Map/Test/Sky/CASky"));
    model.Snow.Build(GetNode(), Texture::Load("Map/Test/Sky/CASnow"));
    model.Moon.Build(GetNode(), m_pictures[kMoon]);
    model.Tower.Build(GetNode(), m_pictures[kTower]);
    // These lie at nearly the same distance, so their order is fixed here. All are behind the fish.
    int queue = RenderQueue::kBackground;
    // The list runs from back to front: BG_1 gets kBackground itself, the Tower kBackground + 4.
    for (ThemeLayer* layer : {&model.BG_1, &model.Moon, &model.Clouds, &model.BG_2, &model.Tower}) {
        layer->material->SetRenderQueue(queue++);
    }
    if (m_isNewYear) co_return;

    model.Sleigh.Build(SceneObject::Instance->m_tmBoatParent, m_pictures[kSleigh]);
    model.SantaClaus.Build(GetNode(), m_pictures[kFirstSanta]);
    // The end is exclusive, so the frames are pictures 13 to 18, six in all.
    model.SantaClaus.node->AddComponent<SantaClaus>()->Init(
        model.SantaClaus.material, {m_pictures.begin() + kFirstSanta, m_pictures.begin() + kPastSanta});
}

void ChristmasThemeCtrl::OnUpdate() {
    // The build doesn't pause between its layers, so once the clouds have a node the snow has its
    // material too.
    if (!m_CTModel.Clouds.node) return;
    _fCacheOffsetX -= Time::Delta() / kDriftSeconds;
    for (const ThemeLayer* layer : {&m_CTModel.Clouds, &m_CTModel.Snow}) {
        layer->material->SetTextureOffset(Material::kMainTexture, {_fCacheOffsetX, 0});
    }
    // The offset starts at 0, so the first update puts it to 1; from there it falls to 0 in 65
    // seconds and starts over. With a repeating texture, offsets 0 and 1 look the same, so the
    // jump hardly shows.
    if (_fCacheOffsetX <= 0) _fCacheOffsetX = 1;
}

void ChristmasThemeCtrl::ReelIconChange(ReelFace face) {
    // Faint rather than gone, since what has faded out takes no taps.
    constexpr float kUnseen = 0.01f;
    m_face = face;
    face.handle->SetAlpha(kUnseen);
    const std::pair<Ref<Picture>, PictureNumber> parts[] = {
        {face.icon, kReelIcon}, {face.earLeft, kEar}, {face.earRight, kEar},    {face.eyeLeft, kEye},
        {face.eyeRight, kEye},  {face.nose, kNose},   {face.redNose, kRedNose}, {face.cap, kCap}};
    // at() throws while m_pictures is empty, so the pictures must have arrived before this call.
    for (const auto& [part, number] : parts) part->SetTexture(m_pictures.at(number));
    face.redNose->GetNode().SetActive(false);
    face.earLeft->GetNode().Parent()->SetActive(true);
}

void ChristmasThemeCtrl::ShowFace(bool pressed) {
    if (!m_face.eyeLeft) return;
    m_face.eyeLeft->SetTexture(m_pictures[pressed ? kLitEye : kEye]);
    m_face.eyeRight->SetTexture(m_pictures[pressed ? kLitEye : kEye]);
    // One eye picture serves both sides by mirroring. The lit picture is mirrored on the left, the
    // plain one on the right.
    m_face.eyeLeft->GetNode().SetLocalScale(pressed ? kMirrored : kOne);
    m_face.eyeRight->GetNode().SetLocalScale(pressed ? kOne : kMirrored);
    m_face.redNose->GetNode().SetActive(pressed);
}

}  // namespace nv
