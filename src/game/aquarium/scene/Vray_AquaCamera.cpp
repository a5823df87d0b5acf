/*
 * Fills the show tank: it sets the backdrop by stage, then loads a model per id, gives it a shader
 * for colour or silhouette, and leaves the swimming to a TigerAquaFishObject. The fish become
 * children of this node and use the camera beside this component to tell when they have left the
 * view.
 */
#include "game/aquarium/scene/Vray_AquaCamera.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/aquarium/scene/SwimmingFish.h"
#include "game/aquarium/scene/TigerAquaFishObject.h"
#include "game/foundation/tables/Data_Aquarium.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// Indexed by stage, from 0 to 9; stages may share a backdrop.
constexpr std::array kBackdropOfStage{1, 2, 3, 4, 5, 5, 2, 4, 1, 3};

std::string StageBackdrop(int backdrop) {
    return Format("Texture/Aquarium/TiggerAquaBg/{0}", backdrop);
}

const NeededPictures kBackdrops(
    [] {
        std::vector<std::string> paths;
        for (const int backdrop : kBackdropOfStage) paths.push_back(StageBackdrop(backdrop));
        return paths;
    },
    "the backdrop of each place's five fish");
constexpr int kRushingPlace = 3;
constexpr float kRushingSpeed = 15;
constexpr float kUsualSpeed = 2;
constexpr float kCenterSpread = 6.1f;
constexpr Color kSilhouette = Color::Bytes(0, 0, 0, 77);

bool IsInColour(int index, FiveFishState state, ResetPassState reset) {
    // In FirstCant the state counts from one past the fish in colour: a value of 3 colours indexes
    // 0 and 1. Otherwise the whole tank is in colour for CanInto and dark for the rest.
    if (reset == ResetPassState::FirstCant) return index < static_cast<int>(state) - 1;
    return reset == ResetPassState::CanInto;
}

}  // namespace

NV_COMPONENT(Vray_AquaCamera);

void Vray_AquaCamera::_SetBgTex(int stage) {
    bk->GetMaterial()->SetMainTexture(Texture::Load(StageBackdrop(kBackdropOfStage.at(stage))));
}

void Vray_AquaCamera::StartLoadFish(const std::vector<std::string>& ids, FiveFishState currState,
                                    ResetPassState currResetState, int place) {
    const std::vector<float> depths = SwimmingFish::DrawDepths();
    // There is one depth per fish, so ids beyond the ninth are not shown.
    const int count = static_cast<int>(std::min(ids.size(), depths.size()));
    for (int index = 0; index < count; ++index) {
        const Ref<Node> fish = SwimmingFish::LoadModel(ids[index], GetNode());
        // The index still moves on, so the later fish keep the colour and depth of their own
        // position.
        if (!fish) continue;

        Material& material = *fish->GetComponentInChildren<Renderer>()->GetMaterial();
        const bool inColour = IsInColour(index, currState, currResetState);
        material.SetShader(Shader::Find(inColour ? "Mobile/Diffuse" : "Transparent/Refractive"));
        if (!inColour) material.SetColor(kSilhouette);

        const Data_AquaFish& style = SwimmingFish::StyleOf(ids[index]);
        const TigerAquaFishObject::Pace pace{.forward = place == kRushingPlace ? kRushingSpeed : kUsualSpeed,
                                             .cruising = SwimmingFish::CruisingSpeed(style),
                                             .centerSpread = kCenterSpread};
        fish->AddComponent<TigerAquaFishObject>()->Init(style, GetComponent<Camera>(), depths[index], pace);
    }
}

void Vray_AquaCamera::OnUpdate() {
    // While fishing, the light is left as it is; elsewhere it goes out as long as a panel is
    // queued.
    if (!UISceneManager::IsInGame()) m_objLight->SetActive(TinyPanelMgr::QueueSize() < 1);
}

}  // namespace nv
