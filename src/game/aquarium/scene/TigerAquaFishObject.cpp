#include "game/aquarium/scene/TigerAquaFishObject.h"

#include "engine/scene/Time.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

// It is dropped in above the view; this much swimming is done at once, so that the water never looks empty.
constexpr int kSettlingSteps = 600;
constexpr float kSettlingStep = 0.1f;
constexpr float kScaleWhileFishing = 4;
constexpr float kNearerFar = 20;  // outside the aquarium a fish turns back sooner

}  // namespace

NV_COMPONENT(TigerAquaFishObject);

void TigerAquaFishObject::Init(const Data_AquaFish& style, Ref<Camera> camera, float depth, Pace pace) {
    m_TiggerFishVelocity = pace.forward;
    m_fMaxModelScale = UISceneManager::IsInGame() ? kScaleWhileFishing : style.m_fFishScale;
    if (!UISceneManager::IsInAqua()) m_fFar = kNearerFar;
    InitSwimming(style, camera, {0, Dice().Range(-pace.centerSpread, pace.centerSpread), depth});
    DefaultVel = pace.cruising;
    PlaceAtRandom(Dice().Range(4.f, 8.f));
    for (int step = 0; step < kSettlingSteps; ++step) Swim(kSettlingStep);
}

void TigerAquaFishObject::OnUpdate() {
    Swim(Time::Delta());
}

float TigerAquaFishObject::NextCenterHeight() const {
    return GetNode().LocalPosition().y > 0 ? Dice().Range(-1.f, 2.f) : Dice().Range(-2.f, 1.f);
}

}  // namespace nv
