/*
 * Carries the lure through a cast by a state that OnUpdate acts on once a frame. Reset hangs it on
 * a spring from the rod's tip. Casting, set by the rod at the end of its swing, lets go of the tip
 * and throws it, and the first frame below y 0 freezes it and starts the splash. Shortly after
 * that it is hidden, and a routine starts the twitching, which advances while the state is
 * Waiting. The splash makes the body kinematic and Reset undoes that, so a new throw has to come
 * after a Reset.
 */
#include "game/fishing/actors/LureCtrl.h"

#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Renderer.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/actors/LineCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/items/EquipInfo.h"
#include "game/platform/VibratorCtrl.h"
#include "game/presentation/ParticleEffManager.h"

namespace nv {

NV_COMPONENT(LureCtrl);

namespace {

constexpr float kRadius = 0.06f;
constexpr float kCastForce = 180;
constexpr float kCastAngle = 50;  // from straight up
constexpr float kSinkTime = 0.3f;
constexpr float kTwitchDelay = 2.3f;
constexpr float kTwitchDepth = -0.55f;

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

}  // namespace

void LureCtrl::Init() {
    m_eLureState = LURE_STATE::InvalidState;
    GetNode().GetOrAddComponent<SphereCollider>()->radius = kRadius;
    m_sjLure = GetNode().GetOrAddComponent<SpringJoint>();
    Reset();
}

void LureCtrl::Reset() {
    // The spring connects to the PointBody that RodCtrl::Init puts on the tip, so the rod must be
    // initialised before the lure.
    const Ref<Node> tip = Core().m_ElementCtrl_Rod->GetGuideToEnd();
    m_fVirtualDist = 0;
    GetNode().SetEulerAngles({0, 0, -90});
    GetNode().SetPosition(tip->Position());

    PointBody& body = m_sjLure->Body();
    body.kinematic = false;
    body.velocity = kZero;
    body.mass = SpecialData::fLureInitMass;
    body.drag = SpecialData::fLureInitDrag;
    m_sjLure->connectedBody = tip->GetComponent<PointBody>();
    m_sjLure->spring = SpecialData::fLureInitSpringForce;
    m_sjLure->damper = SpecialData::fLureInitSpringDamper;
    m_sjLure->maxDistance = SpecialData::fLureInitSpringMaxDist;
    RenderEnable(true);
}

void LureCtrl::SetUnderWaterPosition() {
    const Vec3 position = GetPosition();
    SetLurePosition({position.x, InGameData::fUnderWaterDepth, position.z});
}

void LureCtrl::RenderEnable(bool bEnable) {
    if (const Ref<Renderer> renderer = GetNode().GetComponentInChildren<Renderer>(Search::All))
        renderer->SetEnabled(bEnable);
}

void LureCtrl::OnUpdate() {
    using enum LURE_STATE;
    switch (m_eLureState) {
        case Ready: Reset(); return SetLureState(Idle);
        case Casting: return UpdateThrowRod();
        case PostCasting: return UpdateThrowFast();
        case EmitParticle: return UpdateEmitParticle();
        case Waiting: return m_aniLure.Update();
        case StopAnimate:
            m_aniLure.Stop();
            SetUnderWaterPosition();
            // A recast may be hooked while the lure is still in the air, and it must not sink for ever.
            m_sjLure->Body().kinematic = true;
            return SetLureState(Idle);
        case Retry: return SetLureState(Ready);
        case Idle:
        case InvalidState: return;
    }
}

void LureCtrl::UpdateThrowRod() {
    CastLure();
    // The cast meter stores the distance in the same call that starts the wind-up, so it is
    // settled by now. The ratio then stays fixed for the whole flight.
    m_fDistRatio = EquipInfo::m_fCurCastedDist / SpecialData::fCastLureDist;
    Core().m_ElementCtrl_Line->SetLineState(LINE_STATE::Curve);
    Core().m_CamMain->SetMainCamState(MAIN_CAM_STATE::CastLookUp);
    Core().PlayEffectSound(INGAME_EFFECT_SOUND::LureCasting);
    VibratorCtrl::Instance()->VibePattern(ViberatorArgs::Casting_T1, -1);
    SetLureState(LURE_STATE::PostCasting);
}

void LureCtrl::CastLure() {
    PointBody& body = m_sjLure->Body();
    // Dangling may have left some swing in the body. Cleared first, it can't add to the throw, and
    // the arc stays the same for each cast.
    body.velocity = kZero;
    body.mass = SpecialData::fLureMass;
    body.drag = SpecialData::fLureDrag;
    m_sjLure->connectedBody = nullptr;
    m_sjLure->spring = SpecialData::fLureSpringForce;
    m_sjLure->damper = SpecialData::fLureSpringDamper;
    m_sjLure->maxDistance = SpecialData::fLureSpringMaxDist;
    // Tilted 50 degrees from straight up, the force of 180 splits into about 116 upwards and 138
    // along z.
    body.AddForce(AngleAxis(kCastAngle, kRight) * kUp * kCastForce);
}

void LureCtrl::UpdateThrowFast() {
    const Vec3 position = GetPosition();
    // Taken before the splash test, so the frame that ends the flight also sets the final
    // distance. With a ratio of 1.5, a lure at z 20 counts as 30.
    m_fVirtualDist = position.z * m_fDistRatio;
    if (position.y >= 0) return;

    SetUnderWaterPosition();
    m_sjLure->Body().kinematic = true;
    m_fParticleTime = 0;
    Core().m_ParticleCtrl->TryShowEffect(ParticleEffType::FallInWater, {position.x, 0.2f, position.z});
    Core().m_ParticleCtrl->TryShowEffect(ParticleEffType::Circlewise, {position.x, -0.28f, position.z});
    Core().m_CamMain->SetMainCamState(MAIN_CAM_STATE::Waiting);
    InGameUICtrl::GetCtrl_Main()->SetState(REEL_STATE::HitWater);
    Core().PlayEffectSound(INGAME_EFFECT_SOUND::LureFallInto);
    VibratorCtrl::Instance()->Vibe(ViberatorArgs::gc_hitWater);
    SetLureState(LURE_STATE::EmitParticle);
}

void LureCtrl::UpdateEmitParticle() {
    m_fParticleTime += Time::Delta();
    if (m_fParticleTime <= kSinkTime) return;
    RenderEnable(false);
    Core().m_ParticleCtrl->StopEffect(ParticleEffType::FallInWater, true);
    Core().m_ParticleCtrl->TryShowEffect(ParticleEffType::Circlewise, kZero);
    m_vFixedLurePos = GetPosition();
    StartRoutine(StartTwitching());
    SetLureState(LURE_STATE::Waiting);
}

Routine LureCtrl::StartTwitching() {
    co_await NextFrame();
    co_await Seconds(kTwitchDelay);
    co_await NextFrame();
    m_aniLure.Play();
    // The callback picks a new depth at each call, while x and z stay those of the splash, so the
    // lure bobs on the spot.
    m_aniLure.SetAni(Bind(this, [this](float) {
        const float depth = Random::Range(kTwitchDepth, InGameData::fUnderWaterDepth);
        GetNode().SetLocalPosition({m_vFixedLurePos.x, depth, m_vFixedLurePos.z});
    }));
}

}  // namespace nv
