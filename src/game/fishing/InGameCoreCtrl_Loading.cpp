// The steps that load a visit, and the sequence that opens it.

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Animation.h"
#include "engine/render/Model.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/GameElementCtrl.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing/actors/RodCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/presentation/SceneObject.h"
#include "game/presentation/TwinkleObject.h"
#include "game/presentation/WaterAWater.h"
#include "game/presentation/theme/ChristmasThemeCtrl.h"
#include "game/quests/QuestUICtrl.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/OtherBundle.h"
#include "game/shell/resources/TSinglePath.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/View_Loading.h"

namespace nv {
namespace {

constexpr int kSmallLakeStage = 2;
constexpr int kChristmasStage = 10;
constexpr int kFirstStillBoat = 7;  // the larger boats do not rock
constexpr float kSwellSpeed = 0.45f;
constexpr float kChallengeShowDelay = 0.7f;
constexpr float kThemeSeconds = 2;
constexpr float kFishUnderTheScreenDistance = 8;
constexpr float kFishUnderTheScreenScale = 0.01f;

// The challenge places borrow the water of the first two places.
int WaterStage() {
    // In a challenge, place 4 gets the water of stage 1 and place 5 that of stage 2.
    constexpr int kPlacesOfFirstChapter = 5;
    if (!TUI_WorldSphere::sm_bChallenge) return ScenePlaceData::SelectedStage();
    return ViewTiny_ChallengeShow::m_sIPlace < kPlacesOfFirstChapter ? 1 : 2;
}

// The set of water that each place has, from the first on.
constexpr std::array kWaterSets{1, 1, 4, 3, 4, 1, 1, 1, 4, 2};
// Taken from the table, so a new entry there also widens the range check and the list of needed
// files.
constexpr int kPlaces = kWaterSets.size();

// Stages count from 1: stage 3 reads entry 2, which is set 4. A stage outside the table, such as 0
// or 11, gets the first set.
int WaterSetOf(int stage) {
    return stage >= 1 && stage <= kPlaces ? kWaterSets[stage - 1] : kWaterSets.front();
}

// Both the list of needed files and the water's sheet count come from here, so the two agree.
int WaterSheetsOf(int set) {
    return set == 2 ? 2 : 3;
}

const Assets::Needed kWaterSheets(
    [] {
        // Places share sets, and a std::set keeps each once: sets 1 to 4 give 3 + 2 + 3 + 3 = 11
        // files. Set 4, sheet 1 becomes water_004/water_004_01.png.
        std::set<int> sets;
        for (int stage = 1; stage <= kPlaces; ++stage) sets.insert(WaterSetOf(stage));
        std::vector<std::string> files;
        for (const int set : sets) {
            for (int sheet = 1; sheet <= WaterSheetsOf(set); ++sheet)
                files.push_back(fmt::format("{0}/other/water_{1:03}/water_{1:03}_{2:02}.png",
                                            TSinglePath::Streaming(), set, sheet));
        }
        return files;
    },
    "the sheets of the water of every place");

void SetUpWater(WaterAWater& water, int stage) {
    if (stage == 1) water.m_clrAdd = Color::Bytes(220, 220, 255);
    if (stage == 3) water.m_clrAdd = Color::Bytes(255, 252, 152);

    const bool isSmallSet = WaterSetOf(stage) == 2;
    water.m_iTexNum = WaterSheetsOf(WaterSetOf(stage));
    water.m_iTotRowNum = 4;
    water.m_iTotColumnNum = 4;
    water.m_iAniFramePerSec = isSmallSet ? 14 : 30;
    water.m_fTotTexSize = isSmallSet ? 1024 : 2048;
    water.m_fUnitTexSize = isSmallSet ? 256 : 512;
    water.m_fPadding = 0;
}

// The water takes its colours from the place, and from its pictures only the ripples: mid-grey has none.
TexturePtr CalmWater() {
    constexpr std::array<std::uint8_t, 4> kMidGrey{128, 128, 128, 255};
    const TexturePtr picture = Texture::Create(1, 1);
    picture->Write(0, 0, 1, 1, kMidGrey);
    return picture;
}

constexpr const char* kSwellClips = "Item/Boat/Boat_Anim_01";
const Assets::Needed kSwellFile({fmt::format("clips/{}.xml", kSwellClips)}, "the boat's swell");

// The swell moves the parent, while SetBoatPosition places the boat beneath it, so neither
// overwrites the other. The clip file must hold at least one clip, as the first is taken
// unchecked. At speed 0.45 a round takes about 2.2 times the clip's length.
void PlaySwell(Node& boatParent) {
    const Ref<Animation> swell = boatParent.GetOrAddComponent<Animation>();
    swell->AddClip(AnimationClip::LoadFile(kSwellClips).front());
    swell->State().wrap = WrapMode::Loop;
    swell->State().speed = kSwellSpeed;
    swell->Play();
}

void DressReelButton(ViewInGame_MainCtrl& reel) {
    if (TUI_WorldSphere::sm_bChristmasActivities && ChristmasThemeCtrl::Instance) {
        ChristmasThemeCtrl::Instance->ReelIconChange(reel.Face());
    } else {
        reel.ShowUsualFace();
    }
}

}  // namespace

// A step that breaks is done in one frame and hands over to the next in the enum. A step that
// returns chooses for itself when to move on and where to, through GoTo.
void InGameCoreCtrl::Update() {
    using Step = LOADING_STATE;
    const LOADING_STATE step = _eLoadingState;
    switch (step) {
        case Step::LoadInGameCamera: LoadCamera(); break;
        case Step::LoadSound: LoadSound(); break;
        case Step::LoadWater: return OnMapLoad();
        case Step::LoadMap: return LoadingMap();
        case Step::LoadWaterWaiting:
        case Step::LoadMapWaiting: return;  // the pictures' arrival moves on
        case Step::LoadRod: LoadRod(); break;
        case Step::LoadReel: LoadReel(); break;
        case Step::LoadLure: LoadLure(); break;
        case Step::LoadEffect: LoadEffect(); break;
        case Step::LoadLine: LoadFishLine(); break;
        case Step::LoadEtc: LoadingOther(); break;
        case Step::LoadOther: return LoadingEnd();
        case Step::LoadChallengeFish: return LoadChallengeFish();
        case Step::LoadChristmasActivities: return LoadChristmasActivities();
        case Step::PostLoadComplete: return PostLoadingComplete();
        default: break;  // only the bar moves
    }
    // The enum's order is thus the order of loading, and a step put in the wrong place would run
    // before what it needs.
    GoTo(static_cast<LOADING_STATE>(static_cast<int>(step) + 1));
}

void InGameCoreCtrl::GoTo(LOADING_STATE step) {
    _eLoadingState = step;
    UpdateProgressRate();
}

void InGameCoreCtrl::UpdateProgressRate() {
    // PostLoadComplete is number 18, so LoadRod, number 7, shows about 0.39. A plain visit jumps
    // from 15 to 18, that is from about 0.83 to 1.
    const float rate =
        static_cast<float>(_eLoadingState) / static_cast<float>(LOADING_STATE::PostLoadComplete);
    View_Loading::Instance()->ValueTo(rate);
    // The exchange clears the flag as it reads it, so one visit releases the mask once and never a
    // hold taken by someone else later.
    if (rate >= 1 && std::exchange(m_bLockInput, false)) ViewMask::Lock(false);
}

void InGameCoreCtrl::TakeSceneObject() {
    // Enter and LoadCamera both call this; the second call ends here.
    if (m_SceneObject) return;
    m_SceneObject = SceneObject::Instance;
    m_ParticleCtrl = m_SceneObject->m_tmEffectCtrl->GetComponent<ParticleEffManager>();
}

void InGameCoreCtrl::LoadCamera() {
    TakeSceneObject();
    m_CamMain = m_SceneObject->m_tmCameraMain->GetComponent<CameraCtrl_Main>();
    m_CamMain->SetMainCamState(MAIN_CAM_STATE::Idle);
}

void InGameCoreCtrl::LoadSound() {
    const Ref<Node> node = Node::Create("SoundForInGame");
    m_SoundObject = node->AddComponent<VoiceCtrl_Etc>();
    m_SoundObject->Init(SCENE_PROC::InGame, *node);
    m_SoundObject->ActInitAfter_OnceEnv = [](Ref<AudioSource> source) { source->Play(); };
}

void InGameCoreCtrl::OnMapLoad() {
    const int stage = WaterStage();
    m_tmWaterSurface = m_SceneObject->m_tmWaterSurface;
    const Ref<WaterAWater> water = m_tmWaterSurface->AddComponent<WaterAWater>();
    // Off until its pictures have arrived in the callback below.
    water->SetEnabled(false);
    SetUpWater(*water, stage);
    if (stage == kSmallLakeStage) {
        m_tmWaterSurface->SetLocalPosition({0, 0.01f, 10.86f});
        m_tmWaterSurface->SetLocalScale({1.45f, 1.1f, 1.4f});
    }
    // Set either way, so that it is also hidden again at the other places.
    InGameUICtrl::InGameAction()->m_bgChristmas_Top->SetActive(stage == kChristmasStage);

    // Must come before the request: if the pictures were delivered at once, setting the waiting
    // step afterwards would overwrite LoadMap and the loading would never go on.
    GoTo(LOADING_STATE::LoadWaterWaiting);
    OtherBundle::TryWater(WaterSetOf(stage), [this, water](const std::vector<TexturePtr>& textures) {
        if (textures.empty()) Log::Warning("the water has no pictures, and stays still");
        water->LoadOn(textures.empty() ? std::vector{CalmWater()} : textures);
        water->SetEnabled(true);
        GoTo(LOADING_STATE::LoadMap);
    });
}

void InGameCoreCtrl::LoadingMap() {
    SetBoat();
    GoTo(LOADING_STATE::LoadMapWaiting);
    // This uses the selected stage and not WaterStage(), so a challenge keeps its own backdrop
    // over borrowed water. As with the water, an empty answer still moves on.
    OtherBundle::TryStageBg(ScenePlaceData::SelectedStage(), [this](const std::vector<TexturePtr>& textures) {
        if (textures.empty()) Log::Warning("the place has no pictures: showing the bare sky");
        SceneEnvCtrlV2::Instance->LoadOn(textures);
        GoTo(LOADING_STATE::LoadRod);
    });
}

void InGameCoreCtrl::SetBoat() {
    // The member need not be emptied, since both ways below give it a new node.
    if (m_objBoat) m_objBoat->Destroy();
    const Ref<Node> parent = m_SceneObject->m_tmBoatParent;
    int boatNumber = 0;
    // GetMapBoatName also fills in boatNumber, which the swell below depends on: boat 6 rocks,
    // boat 7 does not.
    const std::string path = ScenePlaceData::BoatFolder() + ScenePlaceData::GetMapBoatName(boatNumber);
    if (!Model::Exists(path)) {
        Log::Warning("no model {}: fishing without a boat", path);
        m_objBoat = Node::Create("Boat", parent);  // the fish's controller lives on it
        return;
    }
    m_objBoat = Model::Instantiate(path, parent);
    if (boatNumber < kFirstStillBoat) PlaySwell(*parent);
    ScenePlaceData::SetBoatPosition(*m_objBoat);
}

void InGameCoreCtrl::LoadEffect() {
    const Ref<Node> node = Scene::Find("TwinkleObject");
    // Keeps its place in the world while it moves under the visit's parent, which Enter must have
    // made by now.
    node->SetParent(m_tmParentForInGame, Keep::World);
    m_TwinkleObject = node->GetComponent<TwinkleObject>();
    m_TwinkleObject->Init();
}

void InGameCoreCtrl::LoadFishLine() {
    m_ElementCtrl_Line = GameElementCtrl::Instance()->AddOnce<LineCtrl>(*Scene::FindWithTag("SecondCamera"));
    // Needs the rod's guide and the lure, so both steps must come earlier. Init takes the lure
    // first, ChangeFishLine the guide first.
    m_ElementCtrl_Line->Init(m_goLure, m_ElementCtrl_Rod->m_tmGuide);
}

// The driver compiles the drawing of a fish in the water (its skinned body with the water's shader) at the
// first fish's first frame: 10 ms in the middle of a bite. One of the place's fish, too small to see, is
// drawn in front of the camera while the loading screen still covers the water, and goes with the screen;
// the driver keeps what it compiled.
void InGameCoreCtrl::DrawAFishUnderTheScreen() {
    const MapData* place = MapInfo::CurPlace();
    if (!place || place->m_fishes.empty() || !m_CamMain) return;
    const Node& camera = m_CamMain->GetNode();
    const Vec3 ahead = camera.Position() + camera.Forward() * kFishUnderTheScreenDistance;
    // The point is captured by value, because the model may arrive after this function has
    // returned.
    CreateFish::LoadFish(place->m_fishes.front()->m_strFishID, FishShaderMode::normal,
                         [ahead](Ref<Node> fish) {
                             if (!fish) return;
                             fish->GetComponentInChildren<Renderer>()->GetMaterial()->SetShader(
                                 &Shader::Get("Custom/FishInWater"));
                             WexoUtil::LayerToFish(fish);
                             fish->SetPosition(ahead);
                             fish->SetLocalScale(kFishUnderTheScreenScale);
                             PreStart::GoCoroutine(GoWithTheScreen(fish));
                         });
}

// Takes its own reference by value, as the routine outlives its caller. The fish may be gone by
// the time the wait ends, hence the test.
Routine InGameCoreCtrl::GoWithTheScreen(Ref<Node> fish) {
    while (View_Loading::Run()) co_await NextFrame();
    if (fish) fish->Destroy();
}

void InGameCoreCtrl::LoadingOther() {
    DrawAFishUnderTheScreen();
    // Has an effect only because LoadSound came earlier; without a sound object it returns at
    // once.
    ChangeSoundVolume();
    InGameStateCtrl::SETCurrent(STATE_INGAME::Ready);
    QuestUICtrl::Instance->SetReEnterScene(true);
}

void InGameCoreCtrl::LoadingEnd() {
    QuestUICtrl::Instance->ClearCurrOnSceneLoad();
    // The choice skips steps that do not apply, which stepping through the enum would run. A
    // challenge wins if an event is on as well.
    if (TUI_WorldSphere::sm_bChallenge) {
        GoTo(LOADING_STATE::LoadChallengeFish);
    } else if (TUI_WorldSphere::sm_bChristmasActivities || TUI_WorldSphere::sm_bNewYearActivities) {
        GoTo(LOADING_STATE::LoadChristmasActivities);
    } else {
        GoTo(LOADING_STATE::PostLoadComplete);
    }
}

void InGameCoreCtrl::LoadChallengeFish() {
    // The loading does not wait for this: the window opens 0.7 seconds later, while the next step
    // is set at once.
    m_SceneObject->After(kChallengeShowDelay,
                         [] { SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow(); });
    GoTo(LOADING_STATE::PostLoadComplete);
}

void InGameCoreCtrl::LoadChristmasActivities() {
    // Update calls this every frame until the wait is over; without the test each frame would
    // start another wait of two seconds.
    if (!m_themeWait.IsDone()) return;
    m_SceneObject->GetNode().GetOrAddComponent<ChristmasThemeCtrl>();
    m_themeWait = m_SceneObject->After(kThemeSeconds, [this] { GoTo(LOADING_STATE::PostLoadComplete); });
}

void InGameCoreCtrl::PostLoadingComplete() {
    // This last step is called every frame too. It waits until the loading screen is gone, and
    // never runs two entry sequences side by side.
    if (View_Loading::Instance()->GetNode().IsActive() || !m_entrySequence.IsDone()) return;
    m_entrySequence = PreStart::GoCoroutine(MainFishingCtrl());
}

Routine InGameCoreCtrl::MainFishingCtrl() {
    // Once the entry has set this flag, the sequences started on later frames end here.
    if (View_Loading::QuestTryShow) co_return;
    ViewInGame_MainCtrl& reel = *InGameUICtrl::GetCtrl_Main();
    DressReelButton(reel);
    const Ref<Widget> button = reel.m_widgetReel;

    // In a challenge the exchange is not reached, so the aquarium flag is kept for a later visit;
    // otherwise reading it uses it up.
    if (TUI_WorldSphere::sm_bChallenge || std::exchange(m_AquaOut_AnimClose, false)) {
        button->SetAlpha(1);
        m_bLoadingEnd = true;
        View_Loading::QuestTryShow = true;
    } else {
        ViewMask::Lock(true);
        co_await ZoomIn(button);
        // ZoomIn returns here even when it gives up early, so the mask is released in every case.
        ViewMask::Lock(false);
    }
    // m_bLoadingEnd is still false if ZoomIn gave up, and then no sound starts.
    if (m_bLoadingEnd && TUI_WorldSphere::sm_bChristmasActivities) PlayEnvirSound();
}

// The reel button fades in over the last of the camera's flight.
Routine InGameCoreCtrl::ZoomIn(Ref<Widget> reelButton) {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kAfterFadeBegins = 0.6f;
    constexpr float kAfterHandOver = 0.2f;
    const Ref<Animation> zoom = m_CamMain->MainCamera_ZoomIn;
    reelButton->SetAlpha(0);
    zoom->Play();
    // With a clip of 3 seconds, the fade begins at 2.2 and ends at 2.7, the player takes over at
    // 2.8 and the zoom stops at 3.0. A clip shorter than 0.8 seconds would make this wait
    // negative.
    co_await Seconds(zoom->State().Length() - (kAfterFadeBegins + kAfterHandOver));
    // The scene can go away during a wait, so both are tested after it.
    if (!zoom || !reelButton) co_return;

    TweenAlpha(reelButton, 1, kFadeSeconds);
    co_await Seconds(kAfterFadeBegins);
    if (!zoom || !reelButton) co_return;

    // The fade takes 0.5 seconds and this comes after 0.6, so the button should be opaque; 0.99
    // leaves room for rounding.
    View_Loading::QuestTryShow = reelButton->Alpha() >= 0.99f;
    m_bLoadingEnd = true;
    // Lets the state controller run right after the flag is set, without waiting for its next
    // turn.
    InGameStateCtrl::Instance().Update();
    co_await Seconds(kAfterHandOver);
    if (zoom && zoom->IsPlaying()) zoom->Stop();
}

}  // namespace nv
