/*
 * Moves the button by a state machine that takes one step a frame. RunState calls the action for
 * m_eReelState; the action moves, scales or tints the button and, when its part is done, writes
 * the next state itself, which first runs on a later frame. SetState is the way in for requests
 * from elsewhere and can refuse them. A skill passes from Go to Back to Shaking, with SwingOut,
 * SwingBack and StepShake working along one axis and m_shake carrying the swing between frames.
 * Nil has no action, so the button rests as it was left.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/fishing/actors/CameraCtrl_Main.h"
#include "game/fishing/gauges/SubCtrl_CastPower.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/foundation/MathUtil.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {

namespace {

constexpr float kRestScale = 1;
constexpr float kPulseScale = 1.2f;
constexpr float kScaleRate = 1.5f;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 0.35f};
constexpr float kFadeRate = 5;
constexpr float kFadeTolerance = 0.001f;
constexpr float kFadeDelayInWater = 1;
constexpr float kFadeDelayInactive = 1.5f;

constexpr float kCastingHandleSpeed = 1500;
constexpr float kWaitingHandleSpeed = -15;

// A skill throws the button out to an edge, back across the centre, and leaves it shaking.
constexpr float kEdge = 100;
constexpr float kOutStep = 0.25f * kEdge;  // in each frame
constexpr float kBackRate = 40;
constexpr float kTurnBackLine = 30;
constexpr float kSkillAmplitude = 50;
constexpr float kSkillAmplitudeStep = 10;
constexpr float kSkillPhaseStep = 45;
constexpr float kPhaseAtLowEnd = 270;
constexpr float kPhaseAtHighEnd = 90;
constexpr float kShakeStepSeconds = 0.15f;

float FishSide() {
    return TargetFishInfo::m_bMoveRight ? 1 : -1;
}

void WobbleCamera() {
    const Ref<CameraCtrl_Main> camera = InGameCoreCtrl::Instance().m_CamMain;
    camera->ResetWobbleValue();
    camera->SetbVibAmp(1);
    camera->SetbCamWobble(true);
}

}  // namespace

void ViewInGame_MainCtrl::SetState(REEL_STATE eState) {
    using enum REEL_STATE;
    if (eState == m_eReelState) return;
    // Compares places in the enum, so the six skill states from DraggingGo to PowerShaking must
    // stay next to one another, with no other state among them.
    const bool isSkillMotion = m_eReelState >= DraggingGo && m_eReelState <= PowerShaking;
    if (eState == Active && isSkillMotion) return;
    if (eState == PressActive) {
        if (m_eReelState == DraggingShaking) {
            // A press may cut short the last shake of a drag, or the shake that DoHooking sets up.
            // DoDraggingShaking then does not reach its end, so m_bJerkOK has to be cleared here.
            m_bJerkOK = false;
        } else if (m_eReelState == Active || isSkillMotion) {
            return;
        }
    }
    m_eReelState = eState;
}

void ViewInGame_MainCtrl::RunState() {
    using Self = ViewInGame_MainCtrl;
    // By REEL_STATE.
    static constexpr std::array<void (Self::*)(), 22> m_arrDoingAction{nullptr,
                                                                       &Self::DoReady,
                                                                       &Self::DoReadyToCast,
                                                                       &Self::DoCastPointer_Show,
                                                                       &Self::DoCastPointer_Hit,
                                                                       &Self::DoCast_OK,
                                                                       &Self::DoCasting,
                                                                       &Self::DoHitWater,
                                                                       &Self::DoHooking,
                                                                       &Self::DoActive,
                                                                       &Self::DoPressActive,
                                                                       &Self::DoActiveScaleUp,
                                                                       &Self::DoActiveScaleDown,
                                                                       &Self::DoInActive,
                                                                       &Self::DoDraggingGo,
                                                                       &Self::DoDragingBack,
                                                                       &Self::DoDraggingShaking,
                                                                       &Self::DoPowerGo,
                                                                       &Self::DoPowerBack,
                                                                       &Self::DoPowerShaking,
                                                                       &Self::DoPowerEnd,
                                                                       &Self::DoRetry};
    // The enum's value is the index, so a state added there needs its entry at the same place in
    // the table; at() throws when the index is past the end.
    if (const auto action = m_arrDoingAction.at(static_cast<int>(m_eReelState))) (this->*action)();
}

Box ViewInGame_MainCtrl::ReelReach() const {
    // Its place, which its slide and its swings leave for a moment, at the size of its pulse.
    const Box icon = m_sprReelIcon->Bounds();
    const Box pulsed{icon.min * kPulseScale, icon.max * kPulseScale};
    const Ref<Node> slide = m_tmReelButton->Parent();
    const Ref<Node> place = slide ? slide->Parent() : nullptr;
    return place ? pulsed.Transformed(place->WorldMatrix()) : Box{};
}

void ViewInGame_MainCtrl::SetScale(float scale) {
    m_tmReelButton->SetLocalScale({scale, scale, 1});
}

bool ViewInGame_MainCtrl::Grow() {
    // Going from 1 to 1.2 at 1.5 a second takes about 0.13 s. The uncut value is compared, so the
    // frame that passes the limit sets it exactly and also answers true.
    const float scale = m_tmReelButton->LocalScale().x + kScaleRate * Time::Delta();
    SetScale(std::min(scale, kPulseScale));
    return scale >= kPulseScale;
}

bool ViewInGame_MainCtrl::Shrink() {
    const float scale = m_tmReelButton->LocalScale().x - kScaleRate * Time::Delta();
    SetScale(std::max(scale, kRestScale));
    return scale <= kRestScale;
}

bool ViewInGame_MainCtrl::FadeToGrey() {
    const float alpha = MathUtil::FloatNearTo(m_sprReelIcon->Alpha(), kGrey.a, Time::Delta(), kFadeRate);
    // Within 0.001 of the goal the exact grey is set, which ends the fade. Only the alpha moves
    // gradually; the colour itself turns grey on the first call.
    const bool isReached = std::abs(alpha - kGrey.a) <= kFadeTolerance;
    m_sprReelIcon->SetColor(isReached ? kGrey : kGrey.WithAlpha(alpha));
    return isReached;
}

void ViewInGame_MainCtrl::Brighten() {
    m_sprReelIcon->SetColor(kWhite);
    ResetReelPosition();
}

void ViewInGame_MainCtrl::DoReady() {
    Brighten();
    ReelSprAnimChange(true, false);
    m_eReelState = REEL_STATE::ReadyToCast;
}

void ViewInGame_MainCtrl::DoReadyToCast() {
    const bool isChallenge = TUI_WorldSphere::sm_bChallenge;
    if ((isChallenge ? m_sprChallenge : m_sprReady)->IsActive()) return;
    // At Christmas, outside a challenge, the ready caption is not shown at all, so this line runs
    // on each frame with isReady false and brings up no caption.
    ReelSprAnimChange(isChallenge || !TUI_WorldSphere::sm_bChristmasActivities, false);
}

void ViewInGame_MainCtrl::DoCastPointer_Show() {
    using enum INGAME_EFFECT_SOUND;
    static constexpr std::array kCheers{Excellent01, Excellent02, Excellent03, Excellent04};
    InGameCoreCtrl::SafePlayEffectSound(kCheers.at(Random::Range(0, static_cast<int>(kCheers.size()))));
    InGameUICtrl::InGameAction()->ActiveOnCast();
    _bReelScaleUp = true;
    StartRoutine(_DoCastingPointerShow());
    // Leaving after one frame makes the cheer and the routine start once. Pointer_Hit then pulses
    // the button while the routine waits.
    m_eReelState = REEL_STATE::Pointer_Hit;
}

void ViewInGame_MainCtrl::DoCastPointer_Hit() {
    if (_bReelScaleUp) {
        _bReelScaleUp = !Grow();
    } else {
        Shrink();
    }
}

void ViewInGame_MainCtrl::DoCast_OK() {
    const Ref<SubCtrl_CastPower> meter = InGameUICtrl::GetCtrl_CastPower();
    if (meter->IsActiveAndEnabled()) meter->EndJudge();
}

void ViewInGame_MainCtrl::DoCasting() {
    FadeToGrey();
    m_tmReelHandle->Rotate({0, 0, kCastingHandleSpeed * Time::Delta()});
}

void ViewInGame_MainCtrl::DoHitWater() {
    m_fAccumInactiveTime += Time::Delta();
    if (m_fAccumInactiveTime > kFadeDelayInWater && FadeToGrey()) m_fAccumInactiveTime = 0;
    m_tmReelHandle->Rotate({0, 0, kWaitingHandleSpeed * Time::Delta()});
}

void ViewInGame_MainCtrl::DoHooking() {
    m_bJerkOK = false;
    // Borrows the last shake of a drag. The amplitude goes 35, 28, 21, 14, 7, 0 and the shake ends
    // at the next step, when it falls below zero: six steps of a little over 0.15 s, about 0.9 s
    // in all.
    m_shake = {.amplitude = 35, .amplitudeStep = 7, .phase = 120, .phaseStep = 80};
    m_sprReelIcon->SetColor(kWhite);
    m_eReelState = REEL_STATE::DraggingShaking;
}

void ViewInGame_MainCtrl::DoActive() {
    SetScale(kRestScale);
    Brighten();
    m_eReelState = REEL_STATE::Nil;
}

void ViewInGame_MainCtrl::DoPressActive() {
    Grow();
    Brighten();
    m_eReelState = REEL_STATE::ActiveScaleUp;
}

void ViewInGame_MainCtrl::DoActiveScaleUp() {
    if (Grow()) m_eReelState = REEL_STATE::ActiveScaleDown;
}

void ViewInGame_MainCtrl::DoActiveScaleDown() {
    if (Shrink()) m_eReelState = REEL_STATE::Nil;
}

void ViewInGame_MainCtrl::DoInActive() {
    m_fAccumInactiveTime += Time::Delta();
    if (m_fAccumInactiveTime <= kFadeDelayInactive) return;
    const float scale =
        MathUtil::FloatNearTo(m_tmReelButton->LocalScale().x, kRestScale, Time::Delta(), kFadeRate);
    const bool isSmall = std::abs(scale - kRestScale) <= kFadeTolerance;
    SetScale(isSmall ? kRestScale : scale);
    // FadeToGrey stands first so that it runs even while the scale is still settling; the other
    // order would hold the fade back.
    if (FadeToGrey() && isSmall) m_eReelState = REEL_STATE::Nil;
}

// One frame of the way out, along an axis. True at the edge.
bool ViewInGame_MainCtrl::SwingOut(Vec3 direction) {
    // From the centre the button stands at 25, 50, 75 and 100; the fifth frame reaches 125, which
    // is cut to 100 and answers true. The step is per frame, not per second.
    const float reach = glm::dot(m_tmReelButton->LocalPosition(), direction) + kOutStep;
    m_tmReelButton->SetLocalPosition(direction * std::min(reach, kEdge));
    Shrink();
    if (reach <= kEdge) return false;
    m_bCheckBoostInput = true;
    SetScale(kRestScale);
    return true;
}

// One frame of the way back from there. True, with the shake made ready, once it is well across the centre.
bool ViewInGame_MainCtrl::SwingBack(Vec3 direction) {
    CheckBoostInput();
    const float from = glm::dot(m_tmReelButton->LocalPosition(), direction);
    const float reach = MathUtil::FloatNearTo(from, -kEdge, Time::RealDelta(), kBackRate);
    // The swing aims at the far edge but ends once it is more than 30 past the centre. That last
    // position is not applied here, so the caller or the first frame of the shake has to place the
    // button.
    if (reach >= -kTurnBackLine) {
        m_tmReelButton->SetLocalPosition(direction * reach);
        Shrink();
        return false;
    }
    // The phase starts at the end the button has swung to. After a throw to the right that is the
    // left: the sine of 270 degrees is -1, and the first step, to 315, puts the button at about
    // -35. A throw upwards has an x of 0 and takes the same start, below the centre.
    m_shake = {.amplitude = kSkillAmplitude,
               .amplitudeStep = kSkillAmplitudeStep,
               .phase = direction.x < 0 ? kPhaseAtHighEnd : kPhaseAtLowEnd,
               .phaseStep = kSkillPhaseStep};
    return true;
}

bool ViewInGame_MainCtrl::StepShake(Vec3 axis) {
    CheckBoostInput();
    // The phase moves by frames but the amplitude falls by real time, so the frame rate changes
    // how fast the button shakes and hardly how long.
    m_shake.phase += m_shake.phaseStep;
    m_shake.sinceStep += Time::RealDelta();
    if (m_shake.sinceStep > kShakeStepSeconds) {
        m_shake.sinceStep = 0;
        m_shake.amplitude -= m_shake.amplitudeStep;
    }
    if (m_shake.amplitude < 0) {
        m_fAccumInactiveTime = 0;
        ResetReelPosition();
        return true;
    }
    m_tmReelButton->SetLocalPosition(axis * std::sin(m_shake.phase * kDegToRad) * m_shake.amplitude);
    Shrink();
    return false;
}

void ViewInGame_MainCtrl::DoDraggingGo() {
    if (!SwingOut(kRight * FishSide())) return;
    InGameCoreCtrl::Instance().m_CamMain->PlayCamToOut();
    WobbleCamera();
    m_eReelState = REEL_STATE::DraggingBack;
}

void ViewInGame_MainCtrl::DoDragingBack() {
    if (SwingBack(kRight * FishSide())) m_eReelState = REEL_STATE::DraggingShaking;
}

void ViewInGame_MainCtrl::DoDraggingShaking() {
    if (!StepShake(kRight)) return;
    m_bJerkOK = false;
    m_eReelState = REEL_STATE::Nil;
}

void ViewInGame_MainCtrl::DoPowerGo() {
    WobbleCamera();
    if (SwingOut(kUp)) m_eReelState = REEL_STATE::PowerBack;
}

void ViewInGame_MainCtrl::DoPowerBack() {
    if (!SwingBack(kUp)) return;
    m_fAccumInactiveTime = 0;
    // SwingBack does not place the button in its last frame, so it is centred here before the
    // shake.
    ResetReelPosition();
    m_eReelState = REEL_STATE::PowerShaking;
}

void ViewInGame_MainCtrl::DoPowerShaking() {
    if (StepShake(kUp)) m_eReelState = REEL_STATE::Nil;
}

void ViewInGame_MainCtrl::DoPowerEnd() {
    // With reeling still on, the angles carry over; otherwise the turn that a skill added is
    // dropped.
    if (!m_bReelBtnDn) {
        m_fRotAngle = 0;
        m_fTotRotAngle = 0;
    }
    ResetReelPosition();
    m_eReelState = REEL_STATE::Nil;
}

void ViewInGame_MainCtrl::DoRetry() {
    Ready();
    ResetReelPosition();
    ReelSprAnimChange(false, true);
    // Has to come after Ready, which writes its own state. Left at that, the next frames would
    // bring back the caption and wait for a new cast.
    m_eReelState = REEL_STATE::HitWater;
}

}  // namespace nv
