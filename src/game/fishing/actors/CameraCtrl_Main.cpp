/*
 * Runs the camera as a state machine, one step a frame. Some states move on by themselves: the
 * look up to the look down once the lure drops below the line of sight, the wait to its aftermath
 * once the camera is level again, and the landing from its look down to its look up. Others, such
 * as the chase and the leap, go on until SetMainCamState is called from outside. Chase and leap
 * share one look-at target, so a leap carries on from where the chase was looking.
 */
#include "game/fishing/actors/CameraCtrl_Main.h"

#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "game/fishing/FishDefData.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing/SpecialData.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/FishCtrl.h"
#include "game/fishing/actors/LureCtrl.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_Success.h"
#include "game/foundation/MathUtil.h"
#include "game/presentation/SceneEnvConfig.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

NV_COMPONENT(CameraCtrl_Main);

namespace {

using MathUtil::IsFloatValueEqual;

constexpr float kWideView = 60;
constexpr float kCloseView = 37;
constexpr float kLandingView = 40;
constexpr float kSlowLeap = 0.7f;  // the speed of the fish's clip during the zoom
constexpr float kWobbleStep = 63;  // degrees of phase in each frame
// Reached at a fish length of 23.5, as the amplitude is a tenth of the length; a length of 2 gives
// 0.2.
constexpr float kMaxWobble = 2.35f;

// The chase turns no further than this.
constexpr float kLeftmostYaw = 355.0197f;
// Yaw is compared in the range 0 to 360, so the leftmost value is about five degrees to the left
// and this one about five to the right. PursueH tells the two sides apart at 180.
constexpr float kRightmostYaw = 5.007409f;

InGameCoreCtrl& Core() {
    return InGameCoreCtrl::Instance();
}

float Approach(float value, float target, float rate) {
    return MathUtil::FloatNearTo(value, target, Time::Delta(), rate);
}

// Moves the look-at target and the point that trails the fish by the same step.
void Pursue(float& target, float& trailing, float fish, float gain) {
    // The step is measured from the trailing point, not from the target, so the distance between
    // those two stays as it was when the chase began. The gain scales the step: an eased move of
    // 0.05 with a gain of 3 shifts both by 0.15.
    const float step = (Approach(trailing, fish, 1) - trailing) * gain;
    target += step;
    trailing += step;
}

}  // namespace

void CameraCtrl_Main::OnCreate() {
    m_MainCamera = GetComponent<Camera>();
    MainCamera_ZoomIn = GetComponent<Animation>();
    SetCamProp();
    InitMainCam();
}

void CameraCtrl_Main::OnUpdate() {
    using enum MAIN_CAM_STATE;
    // A state set during this step is acted on in the next frame: Retry needs one frame to become
    // Ready, and another to reset the camera and go Idle.
    switch (m_eMainCamState) {
        case Ready:
            SetCamProp();
            InitMainCam();
            return SetMainCamState(Idle);
        case CastLookUp: return SetRiseCast();
        case CastLookDown: TurnBack(1); return Zoom(kCloseView, 2.5f);
        case Waiting: return _DoWait();
        case PostWaiting: return SetPostDelay();
        case FishChase: return SetPursueFish();
        case PostFishChase:
            SetPosAndAng();
            if (!IsFloatValueEqual(m_MainCamera->fieldOfView, kWideView, 0.01f)) Zoom(kWideView, 7);
            return;
        case ZoomInOut: return SetCamToOut();
        case Landing: return SetMainCamState(LandingLookDown);
        case LandingLookDown: return SetBowAshore();
        case LandingLookUp: return SetRiseAshore();
        case Retry: return SetMainCamState(Ready);
        default: return;
    }
}

void CameraCtrl_Main::SetCamProp() {
    m_bDelayAction = false;
    m_bZoomIn = true;
    ResetWobbleValue();
    m_fPursueVSpeed = InGameData::fChaseSoftVSpeed;
}

void CameraCtrl_Main::InitMainCam() {
    m_MainCamera->fieldOfView = kWideView;
    GetNode().SetEulerAngles(SceneEnvConfig::vMainCamInitRot);
    GetNode().SetPosition(SceneEnvConfig::vMainCamInitPos);
}

// ---- The cast

void CameraCtrl_Main::SetRiseCast() {
    const Vec3 towardsLure = Core().m_ElementCtrl_Lure->GetPosition() - GetNode().Position();
    // With both vectors pointing towards +z, a negative x means that the lure is lower than the
    // line of sight. Looking along (0, 0, 1) at a lure offset by (0, -1, 5) gives -1, so the
    // camera starts to look down.
    const bool isBelowSight = glm::cross(towardsLure, GetNode().Forward()).x < 0;
    if (isBelowSight) return SetMainCamState(MAIN_CAM_STATE::CastLookDown);
    PitchUpTowards(towardsLure, 0.9f);
    Zoom(kCloseView, 2.5f);
}

void CameraCtrl_Main::_DoWait() {
    if (!IsAtStartPitch()) {
        // In a challenge the camera turns back faster, which shortens the wait for the bite,
        // except while the session is in Retry.
        const bool hurries =
            TUI_WorldSphere::sm_bChallenge && InGameStateCtrl::GETCurrent() != STATE_INGAME::Retry;
        TurnBack(hurries ? 2.3f : 1.5f);
        return Zoom(kWideView, 0.1f);
    }
    // The test above covers pitch alone, so this snaps yaw and roll to the start as well.
    GetNode().SetEulerAngles(SceneEnvConfig::vMainCamInitRot);
    // After a cast that has to be retried the session is not moved to Waiting. The camera goes on
    // to PostWaiting either way, so this step runs once.
    if (InGameUICtrl::GetCtrl_CastPower()->State_Success != CASTING_SUCCESS_STATE::Retry)
        InGameStateCtrl::SETCurrent(STATE_INGAME::Waiting);
    SetMainCamState(MAIN_CAM_STATE::PostWaiting);
}

// The pitch usually settles before the slow zoom has finished, so the view keeps widening here.
void CameraCtrl_Main::SetPostDelay() {
    if (!IsAtStartPitch()) TurnBack(1.5f);
    Zoom(kWideView, 0.1f);
}

// ---- The chase

void CameraCtrl_Main::SetPursueFish() {
    ResetWobbleValue();
    m_FishObject = Core().m_ElementCtrl_Fish;
    m_vFishPosCur = SpecialData::vWatingLurePos;
    // The target starts where the present line of sight meets the upright plane through the
    // waiting lure. The first LookAt therefore turns the camera by no more than the first pursuit
    // step, without a jump.
    MathUtil::IntersectLinePlane(GetNode().Position(), GetNode().Forward(),
                                 Plane::Through(m_vFishPosCur, kForward), m_vVirtTarget);
    SetPursue();
    SetMainCamState(MAIN_CAM_STATE::PostFishChase);
}

// The order matters: the fish's position feeds the target, the target feeds LookAt, and the wobble
// then shifts the camera sideways without turning it. m_FishObject must have been set by
// SetPursueFish or PlayCamToOut.
void CameraCtrl_Main::SetPosAndAng() {
    m_vFishPosCur = m_FishObject->GetPosition();
    SetPursue();
    GetNode().LookAt(m_vVirtTarget);
    if (m_bWobble) Wobble();
}

void CameraCtrl_Main::SetPursue() {
    PursueV(Angles().x);
    PursueH(GetNode().EulerAngles().y);
}

void CameraCtrl_Main::PursueV(float pitch) {
    // A larger pitch looks further down. Once the camera looks lower than at the start, a fish
    // below fUnderWaterDepth no longer moves the target, so a deep dive cannot drag the view down
    // with it.
    if (pitch <= SceneEnvConfig::vMainCamInitRot.x || m_vFishPosCur.y >= InGameData::fUnderWaterDepth)
        Pursue(m_vVirtTarget.y, m_vPosCur.y, m_vFishPosCur.y, m_fPursueVSpeed);
}

void CameraCtrl_Main::PursueH(float yaw) {
    // Stops the turn only while the fish is still beyond the band on that side. At a yaw of 350
    // the camera holds, and it follows again as soon as the fish comes back past kLeapBandLeft.
    if (yaw > 180 && yaw < kLeftmostYaw && m_vFishPosCur.x < FishCtrl::kLeapBandLeft) return;
    if (yaw > kRightmostYaw && yaw < 180 && m_vFishPosCur.x > FishCtrl::kLeapBandRight) return;
    Pursue(m_vVirtTarget.x, m_vPosCur.x, m_vFishPosCur.x, InGameData::fChaseHSpeed);
}

void CameraCtrl_Main::ResetWobbleValue() {
    m_bWobble = false;
    m_fWobbleVal = 0;
    m_fAddTime = 0;
    m_fVibAmp = std::min(TargetFishInfo::m_fFishLen * 0.1f, kMaxWobble);
    GetNode().SetLocalPosition(SceneEnvConfig::vMainCamInitPos);
}

void CameraCtrl_Main::Wobble() {
    // Once the sway has died down, the reset turns it off, puts the camera back in place and
    // readies the amplitude for the next one.
    if (IsFloatValueEqual(m_fVibAmp, 0, 0.001f)) return ResetWobbleValue();
    m_fWobbleVal += kWobbleStep;
    m_fAddTime += Time::Delta();
    // The amplitude shrinks in steps more than 0.07 seconds apart, while the phase moves on in
    // every frame.
    if (m_fAddTime > 0.07f) {
        m_fAddTime = 0;
        m_fVibAmp = Approach(m_fVibAmp, 0, 11);
    }
    // The added 0.5 makes the sway lopsided: an amplitude of 0.2 swings between -0.1 and 0.3,
    // before the factor for the camera's heading.
    GetNode().SetLocalX(m_fVibAmp * (std::sin(m_fWobbleVal * kDegToRad) + 0.5f) * GetNode().Right().x);
}

// ---- The leap

void CameraCtrl_Main::PlayCamToOut() {
    m_FishObject = Core().m_ElementCtrl_Fish;
    m_bBackWater = false;
    m_bZoomIn = true;
    SetMainCamState(MAIN_CAM_STATE::ZoomInOut);
    Core().PlayEffectSound(INGAME_EFFECT_SOUND::CameraZoomIn);
    m_bDelayAction = true;
    m_FishObject->SetAniSpeed(kSlowLeap);
}

// Zooms in until the fish has been above the water and come back down, then widens. With heights
// of -0.5, 0.8 and -0.1, the first frame zooms in, the second sets m_bBackWater and the third ends
// the zoom; from the fourth the view widens and the clip runs at full speed. Without m_bBackWater,
// a fish still under the surface would end the zoom at once.
void CameraCtrl_Main::SetCamToOut() {
    SetPosAndAng();
    if (!m_bZoomIn) {
        if (m_bWobble) ResetWobbleValue();
        if (m_bDelayAction) m_FishObject->SetAniSpeed(1);
    } else if (m_vFishPosCur.y <= 0 && m_bBackWater) {
        m_bZoomIn = false;
        if (m_bDelayAction) m_FishObject->SetAniSpeed(kSlowLeap);
        return;
    } else {
        if (m_vFishPosCur.y > 0) m_bBackWater = true;
        Zoom(kCloseView, 7);
    }
    // Runs in both phases. During the zoom in, its low rate only holds back the faster pull
    // towards kCloseView a little.
    Zoom(kWideView, 0.5f);
}

// ---- The landing

void CameraCtrl_Main::SetBowAshore() {
    // The vectors are crossed in the opposite order to SetRiseCast, so a negative x here means
    // that the mouth is above the line of sight. Until then the camera only slides back to the
    // middle.
    const bool isAboveSight = glm::cross(GetNode().Forward(), TowardsMouth()).x < 0;
    if (!isAboveSight) return GetNode().SetLocalX(Approach(GetNode().LocalPosition().x, 0, 10));
    SetCamBow();
    SetMainCamState(MAIN_CAM_STATE::LandingLookUp);
}

void CameraCtrl_Main::SetCamBow() {
    using D = FishDefData;
    // Maps the scale to 0..1: 0.5 gives 0, 1.2 gives 0.7, and 1.5 or more gives 1.
    const float t = Clamp(TargetFishInfo::m_fAfterJumpScale, 0.5f, 1.5f) - 0.5f;
    if (TargetFishInfo::m_bSpecial) {
        m_fLiftRotZ = D::fCamRotLongMinZ + t * (D::fCamRotLongMaxZ - D::fCamRotLongMinZ);
        m_fSpeedLiftRotZ = D::fCamRotSpeedLongMinZ + t * (D::fCamRotSpeedLongMaxZ - D::fCamRotSpeedLongMinZ);
        m_fSpeedLift = D::fLiftCamSpeedLongMax + t * (D::fLiftCamSpeedLongMax - D::fLiftCamSpeedLongMin);
    } else {
        m_fLiftRotZ = D::fCamRotShortMinZ + t * (D::fCamRotShortMaxZ - D::fCamRotShortMinZ);
        m_fSpeedLiftRotZ =
            D::fCamRotSpeedShortMinZ + t * (D::fCamRotSpeedShortMaxZ - D::fCamRotSpeedShortMinZ);
        m_fSpeedLift = D::fLiftCamSpeedShortMax + t * (D::fLiftCamSpeedShortMax - D::fLiftCamSpeedShortMin);
    }
}

void CameraCtrl_Main::SetRiseAshore() {
    // Pitches up only while the camera still looks below the horizon, so it stops rising once
    // level. The angles are read again afterwards, so that setting the roll keeps the new pitch.
    if (const float pitch = Angles().x; pitch > 0 && pitch < 90) PitchUpTowards(TowardsMouth(), m_fSpeedLift);
    const Vec3 angles = Angles();
    GetNode().SetEulerAngles({angles.x, angles.y, Approach(angles.z, m_fLiftRotZ, m_fSpeedLiftRotZ)});
    Zoom(kLandingView, 3.5f);
    ViewInGame_Success::m_bUnLock = false;
}

// Leaving aside how far left or right it is.
Vec3 CameraCtrl_Main::TowardsMouth() const {
    const Vec3 towards = Core().m_ElementCtrl_Fish->GetLureDummyPosition() - GetNode().Position();
    return {0, towards.y, towards.z};
}

// ---- Moves

// Within -180..180, so that easing takes the short way round.
Vec3 CameraCtrl_Main::Angles() const {
    const Vec3 angles = GetNode().EulerAngles();
    const auto withSign = [](float angle) { return angle > 180 ? angle - 360 : angle; };
    return {withSign(angles.x), withSign(angles.y), withSign(angles.z)};
}

bool CameraCtrl_Main::IsAtStartPitch() const {
    return IsFloatValueEqual(Angles().x, SceneEnvConfig::vMainCamInitRot.x, 0.01f);
}

// Easing starts from the signed angles: from 355, read as -5, to a target of 5 is a turn of 10 and
// not of 350.
void CameraCtrl_Main::TurnBack(float rate) {
    GetNode().SetEulerAngles(
        MathUtil::VectorNearTo(Angles(), SceneEnvConfig::vMainCamInitRot, Time::Delta(), rate));
}

void CameraCtrl_Main::PitchUpTowards(Vec3 direction, float rate) {
    // The angle has no sign, so this can only turn upwards, and callers first check that the
    // camera should rise. The share is capped at 1 so that a long frame cannot overshoot; a rate
    // of 0.9 over 0.02 seconds covers 1.8 percent of the angle.
    const float angle = AngleBetween(direction, GetNode().Forward());
    GetNode().Rotate({-angle * std::min(rate * Time::Delta(), 1.0f), 0, 0});
}

void CameraCtrl_Main::Zoom(float fieldOfView, float rate) {
    m_MainCamera->fieldOfView = Approach(m_MainCamera->fieldOfView, fieldOfView, rate);
}

}  // namespace nv
