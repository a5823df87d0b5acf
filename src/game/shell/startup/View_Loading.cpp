/*
 * Runs the loading screen through one cycle and leaves it ready for the next. PreReady locks the
 * back key and shows the node, then Ready starts _TryFish, which asks for a fish, sets tip and
 * bar, and calls In. ValueTo moves the bar and, near its end, starts OnLoadingEnd, which uncovers
 * the world, runs m_EndCall, hides the node and unlocks the key. Hiding triggers OnDisable, which
 * empties the screen. The instance is kept between cycles, so whatever one cycle changes must be
 * reset before the next.
 */
#include "game/shell/startup/View_Loading.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/FishAni.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/UI_ViewPool.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_GameStartLoading.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/View_Loading"}, "the loading screen");

constexpr int kDepth = 280;
constexpr float kParkedY = 8005;
constexpr float kLoaded = 0.99f;
constexpr float kFullBarSeconds = 0.2f;
constexpr float kWorldWarmUpSeconds = 0.35f;

constexpr int kChallengeFishCount = 5;
constexpr int kFishQueue = 3300;
constexpr float kSwimSpeed = 0.7f;
constexpr float kUsualFishSize = 320;
constexpr float kUnseenFishSize = 0.2f;  // under a pixel
constexpr Vec3 kFishPosition{0, 0, -180};
constexpr Vec3 kFishRotation{0, -90, 0};
constexpr Color kUncaughtColor{1, 1, 1, 0.6f};

constexpr int kTipCount = 20;
constexpr int kTipTries = 100;
constexpr int kFirstRetiredTip = 4;
constexpr int kTipAfterRetired = 7;

// Draws from 4 to 6 are moved up to 7: a draw of 5 gives "_TipLoading_07", a draw of 3 stays
// "_TipLoading_03". Tip 7 therefore comes up more often than the others.
std::string DrawTipKey() {
    const int drawn = Random::Range(1, kTipCount + 1);
    return Format("_TipLoading_{0:00}",
                  drawn >= kFirstRetiredTip ? std::max(drawn, kTipAfterRetired) : drawn);
}

// A challenge fish that the player has not landed yet is only a pale shape.
void DressChallengeFish(Node& model, int index) {
    // The state of the current place is used as a count of fish landed in order. With 2, the fish
    // at index 0 and 1 keep their own look, and those from index 2 on become shapes.
    const int caught =
        static_cast<int>(UserInfo::Instance().m_listChallengeState.at(ViewTiny_ChallengeShow::m_sIPlace));
    Material& material = *model.GetComponentInChildren<Renderer>()->GetMaterial();
    material.SetShader(Shader::Find(index < caught ? "Mobile/Diffuse" : "Unlit/FishTou"));
    if (index < caught) return;
    material.SetMainTexture(nullptr);
    material.SetColor(kUncaughtColor);
}

}  // namespace

NV_COMPONENT(View_Loading);

Ref<View_Loading> View_Loading::Instance() {
    if (!_instance) {
        _instance = UI_ViewPool::GetCommonUI<View_Loading>("View_Loading");
        _instance->SetParent();
    }
    return _instance;
}

// The depth is only ever raised, so a panel already above 280 stays there. The back key remains
// locked until OnLoadingEnd releases it, which takes a ValueTo of at least 0.99.
void View_Loading::PreReady() {
    mPanel->SetDepth(std::max(mPanel->Depth(), kDepth));
    UISceneManager::EscapeLock = true;
    GetNode().SetActive(true);
}

void View_Loading::YieldPreReady() {
    PreReady();
    Ready();
}

RoutineHandle View_Loading::Ready() {
    return PreStart::GoCoroutine(_TryFish());
}

Routine View_Loading::_TryFish() {
    co_await NextFrame();
    const auto& fishes = MapInfo::CurPlace()->m_fishes;
    int count = static_cast<int>(fishes.size());
    // A challenge draws only from the first five fish of the place; a shorter list is used whole.
    if (TUI_WorldSphere::sm_bChallenge) count = std::min(count, kChallengeFishCount);
    // A place without fish still gets its screen, only with no model. A model that is still held
    // is kept, and no second one is loaded.
    if (count > 0 && !m_tmFishMode) {
        const int index = Random::Range(0, count);
        const std::string& id = fishes[index]->m_strFishID;
        // The routine does not wait for the model, so the screen may come in before ShowFish is
        // called. The index goes along because DressChallengeFish compares it with the number
        // caught.
        CreateFish::LoadFish(id, FishShaderMode::normal, Bind(this, &View_Loading::ShowFish, id, index));
    }
    Init();
    co_await NextFrame();

    // Only now, so that no bare frame shows between the two screens.
    if (View_GameStartLoading::Instance) View_GameStartLoading::Instance->GetNode().Destroy();
    In();
}

void View_Loading::DrawAFishUnder(Ref<Node> startScreen) {
    // The first place's: no place is chosen yet.
    const MapData* place = GameData::GetPlace(MapInfo::Place1_1);
    if (!place || place->m_fishes.empty() || !startScreen) return;
    CreateFish::LoadFish(place->m_fishes.front()->m_strFishID, FishShaderMode::normal,
                         [startScreen](Ref<Node> model) {
                             if (!model) return;
                             WexoUtil::SetParent(model, startScreen);
                             WexoUtil::LayerToUI(model);
                             WexoUtil::RenderUpTo(model, kFishQueue);
                             model->SetLocalScale(kUnseenFishSize);
                             model->SetLocalPosition(kFishPosition);
                             model->SetLocalEuler(kFishRotation);
                         });
}

void View_Loading::ShowFish(const std::string& fishId, int index, Ref<Node> model) {
    // A failed load leaves the screen without a fish; tip and bar work as before.
    if (!model) return;
    m_tmFishMode = model;
    GetNode().SetActive(true);
    WexoUtil::SetParent(model, m_tmFishParent);
    WexoUtil::LayerToUI(model);
    WexoUtil::RenderUpTo(model, kFishQueue);

    const Ref<Animation> clips = model->GetComponentInChildren<Animation>();
    const std::string& swim = FishAni::TryAnimName(model).front();
    // Looped, since the loading may outlast the clip.
    clips->State(swim).wrap = WrapMode::Loop;
    clips->State(swim).speed = kSwimSpeed;
    clips->Play(swim);

    const FishData* row = GameData::GetFish(fishId);
    // A fish with no row in the table, or with a size of 0 there, is shown at 320.
    model->SetLocalScale(row && row->m_fLoadingFishSize != 0 ? row->m_fLoadingFishSize : kUsualFishSize);
    model->SetLocalPosition(kFishPosition);
    model->SetLocalEuler(kFishRotation);
    if (TUI_WorldSphere::sm_bChallenge) DressChallengeFish(*model, index);
}

void View_Loading::Init() {
    // Not every number needs to have a text: keys that do not exist are drawn again, up to 100
    // times. If none is found, the label keeps what it had, which is the empty text once OnDisable
    // has run.
    for (int tries = 0; tries < kTipTries; ++tries) {
        const std::string key = DrawTipKey();
        if (!LocalizationFish::IsExists(key)) continue;
        m_lblDes->SetKey(key);
        break;
    }
    GetNode().SetActive(true);
    m_sprProgressFore->SetValue(0);
}

void View_Loading::In() {
    IViewInner::In();
    // Cleared before m_BeforeCall, so a callback that sets the flag is not overruled.
    QuestTryShow = false;
    m_BeforeCall();
}

void View_Loading::ValueTo(float v) {
    m_sprProgressFore->SetValue(v);
    // The limit lies just under 1, so a sum of fractions that falls slightly short still ends the
    // loading. While m_bLoadingEndRun is set, further calls only move the bar.
    if (v >= kLoaded && !m_bLoadingEndRun) PreStart::GoCoroutine(OnLoadingEnd());
}

// The two timed waits add up to 0.55 seconds, plus a few frames, from the full bar to the hidden
// screen.
Routine View_Loading::OnLoadingEnd() {
    m_bLoadingEndRun = true;
    // The scene and its window are built: their pictures go up while the full bar still shows.
    Texture::UploadWhatWasAskedFor();
    co_await Seconds(kFullBarSeconds);
    // From here the UI camera clears only depth, so what was drawn of the world before it is no
    // longer wiped. The waits that follow let the world draw some frames while this screen still
    // covers it.
    PreStart::Instance()->UI_camera->clear = ClearMode::Depth;
    co_await NextFrame();
    co_await Seconds(kWorldWarmUpSeconds);

    // Runs while the screen is still up, two frames before it is hidden.
    Guard(this, m_EndCall);
    co_await NextFrame();
    m_bLoadingEndRun = false;
    co_await NextFrame();
    GetNode().SetActive(false);
    UISceneManager::EscapeLock = false;
    Texture::LetGoOfTheRest();
}

// The matching LetGoOfTheRest is called at the end of OnLoadingEnd, not in OnDisable.
void View_Loading::OnEnable() {
    Texture::KeepWhatIsShown();
}

void View_Loading::OnDisable() {
    if (m_tmFishMode) m_tmFishMode->Destroy();
    m_lblDes->SetText("");
    m_sprProgressFore->SetValue(0);
    // Parked, so that the next PreReady does not show it before it has its fish.
    GetNode().SetLocalY(kParkedY);
}

}  // namespace nv
