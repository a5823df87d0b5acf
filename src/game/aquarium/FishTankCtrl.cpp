/*
 * Draws swimming fish with a camera of their own into a texture that a picture on the home screen
 * displays. The fish get their models, shader, swimming pace and a depth each when they are
 * loaded. The light follows the time of day, first from the clock at creation and later through
 * m_UpdateDay.
 */
#include "game/aquarium/FishTankCtrl.h"

#include <array>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/activities/GameEntryType.h"
#include "game/aquarium/scene/SwimmingFish.h"
#include "game/aquarium/scene/TigerAquaFishObject.h"
#include "game/presentation/SceneMode.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

constexpr float kNearerBy = 6;
constexpr TigerAquaFishObject::Pace kPace{.forward = 0.3f, .cruising = 0.1f, .centerSpread = 0.8f};
// By day, dusk and night: the darker the water, the more the fish are lit.
constexpr std::array<float, 3> kIntensities{1, 2, 3};
constexpr float kPixelsPerUnit = 1.5f;

}  // namespace

NV_COMPONENT(FishTankCtrl);

void FishTankCtrl::OnCreate() {
    Instance = this;
    m_FishLight->intensity = kIntensities.at(static_cast<int>(SceneEnvCtrlV2::DayStateAt(DateTime::Now())));
}

void FishTankCtrl::DrawInto(Picture& water) {
    // The texture is larger than the picture by kPixelsPerUnit: a picture of 400 by 200 gets 600
    // by 300 pixels.
    m_camera->target = std::make_shared<RenderTexture>(RoundToInt(water.Width() * kPixelsPerUnit),
                                                       RoundToInt(water.Height() * kPixelsPerUnit));
    water.SetTexture(m_camera->target);
}

void FishTankCtrl::StartLoadFish(const std::vector<std::string>& ids) {
    // Each loaded fish takes one depth from the back, so no drawn depth is used twice. An id
    // without a model is skipped before the pop and costs no depth; once the depths run out, the
    // remaining ids are dropped.
    std::vector<float> freeDepths = SwimmingFish::DrawDepths();
    for (const std::string& id : ids) {
        if (freeDepths.empty()) return;
        const Ref<Node> fish = SwimmingFish::LoadModel(id, m_tmFishParent);
        if (!fish) continue;

        fish->GetComponentInChildren<Renderer>()->GetMaterial()->SetShader(Shader::Find("Mobile/Diffuse"));
        fish->AddComponent<TigerAquaFishObject>()->Init(SwimmingFish::StyleOf(id), m_camera,
                                                        freeDepths.back() - kNearerBy, kPace);
        freeDepths.pop_back();
    }
}

void FishTankCtrl::m_UpdateDay(SceneEnvCtrlV2::DayState eState) {
    // During a challenge or a competition the light keeps the intensity it had.
    if (TUI_WorldSphere::sm_bChallenge || SceneMode::IsCompetition()) return;
    m_FishLight->intensity = kIntensities.at(static_cast<int>(eState));
}

}  // namespace nv
