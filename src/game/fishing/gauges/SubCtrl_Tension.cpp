/*
 * Draws the tension needle with a small sway, the stun bar and the power zone's mark, and plays
 * the burst when the gauge goes out. In puts the gauge back at rest, Out starts the routine that
 * hides it, and between them OnUpdate moves, fades and recolours it from the last ratio given to
 * RockTensionValue, then hands the frame to the stun skill and the lessons. _bOnWaitOutTime holds
 * OnUpdate still while the exit plays. The zone's ratio depends on the last stage entered and is
 * shared through InGameData, so JudgePowerZoneValue has to run again once the stage changes.
 */
#include "game/fishing/gauges/SubCtrl_Tension.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/FirstCatches.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/fishing/InGameData.h"
#include "game/fishing/InGameInfo.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/fishing_ui/ViewInner_InGameFighting.h"
#include "game/fishing_ui/gauges/SubCtrl_BendValue.h"
#include "game/fishing_ui/gauges/SubCtrl_TensionEffect.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/platform/VibratorCtrl.h"
#include "game/tutorial/Tut_Switch.h"

namespace nv {
namespace {

// Ratio per second and furthest offset of the needle's sway: from one end to the other is 0.014 /
// 0.15, about 0.09 seconds.
constexpr float kRockSpeed = 0.15f;
constexpr float kRockReach = 0.007f;
constexpr Vec3 vReelOnMax{0, -60, 0};  // after a second of reeling
constexpr Vec2 m_vAngleIncVal{69, 83};
constexpr Vec3 kBarRest{0, 3.4f, 0};
constexpr int kLastBoom = 6;

// Where the power zone begins, and where its effect stands.
struct PowerZone {
    float ratio;
    Vec3 effectPosition;
    float effectAngle;
};

// The first two places are more generous.
PowerZone PowerZoneOf(int stage) {
    // At 0.72 the zone covers the top 28 percent of the gauge, against 10 percent for a stage
    // other than 1 or 2.
    if (stage == 1) return {0.72f, {-48, -125.5f, 0}, 6};
    if (stage == 2) return {0.82f, {-6, -136, 0}, 4};
    return {0.9f, {0, -135, 0}, 0};
}

const char* CycleSprite(FIGHTING_LOOPSTATE cycle) {
    using enum FIGHTING_LOOPSTATE;
    switch (cycle) {
        case Nil: return "";
        case Fighting1StepCycle: return "green";
        case Fighting2StepCycle: return "yellow";
        case DirectionalJumpCycle: return "purple";
        default: return IsHelpless(cycle) ? "gray" : "red";
    }
}

}  // namespace

NV_COMPONENT(SubCtrl_Tension);

void SubCtrl_Tension::Describe(Fields& fields) {
    fields("_ctrlPowerZonePos", _ctrlPowerZonePos);
}

// The power is left alone during the stun lesson, so starting the component doesn't wipe a bar
// that the lesson is filling.
void SubCtrl_Tension::Init() {
    InGameInfo::m_bUseStunOk = false;
    if (!Tut_Switch::sm_bTutorialAnger) SetPowerValue(0);
    JudgePowerZoneValue();
    m_ePowerState = POWER_STATE::Idle;
}

void SubCtrl_Tension::In() {
    // The exit routine has to stop before the alpha is restored; left running, it would go on to
    // shake the bar and fade the whole gauge out again.
    m_goingOut.Stop();
    KillTweens(m_widgetAll);
    _bOnWaitOutTime = false;
    JudgePowerZoneValue();
    m_goEffectPowerOn->SetActive(false);
    SetTensionValue(0);
    SetPowerValue(0);
    fReelRotTime = 0;
    mTm->SetLocalPosition(kZero);
    ShowStunBar(true);
    AngerLight->SetSprite("LightGray");
    m_ePowerState = POWER_STATE::Idle;
    m_widgetAll->SetAlpha(1);
    ResetBar();
    StopBoom();
    ResetLessons();
}

// Stopping an earlier exit first keeps a second call from running two shakes and two fades on the
// same widgets.
void SubCtrl_Tension::Out() {
    _bOnWaitOutTime = true;
    m_widgetAll->SetAlpha(1);
    m_goingOut.Stop();
    m_goingOut = StartRoutine(GoOut());
}

// The line has snapped: the bar bursts, shakes and falls away.
Routine SubCtrl_Tension::GoOut() {
    constexpr float kFallSeconds = 0.36f;
    constexpr float kShakeSeconds = 0.3f;
    constexpr float kBoomFrameSeconds = 0.04f;
    constexpr float kFadeSeconds = 0.28f;

    SetTensionValue(1);
    m_sprBoom->SetSprite("");
    m_sprBoom->SetEnabled(true);
    // Drops leftover tweens and returns the bar to rest, so the fall below starts from the full
    // size and the usual place.
    ResetBar();
    TweenAlpha(m_widgetTension, 0, kFallSeconds);
    TweenPosition(&m_widgetTension->GetNode(), {0, -18, 0}, kFallSeconds);
    TweenScale(&m_widgetTension->GetNode(), 1.15f, kFallSeconds);

    float sinceFrame = 0;
    // The burst advances on its own clock inside the shake: at 0.04 seconds a picture, 0.3 seconds
    // leave room for the run that StepBoom shows.
    for (float seconds = 0; seconds < kShakeSeconds; seconds += Time::Delta()) {
        _ShakeBar(10, 7);
        sinceFrame += Time::Delta();
        if (sinceFrame >= kBoomFrameSeconds) {
            sinceFrame = 0;
            StepBoom();
        }
        co_await NextFrame();
    }

    TweenAlpha(m_widgetAll, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    // The bar is put back while the whole gauge is at alpha 0, so its jump to the rest position
    // isn't seen.
    ResetBar();
    StopBoom();
    _bOnWaitOutTime = false;
    InGameUICtrl::GetCtrl_Main()->ClosemHintTextBg();
}

void SubCtrl_Tension::ResetBar() {
    Node& bar = m_widgetTension->GetNode();
    KillTweens(&bar);
    bar.SetLocalPosition(kBarRest);
    bar.SetLocalScale(1);
    m_widgetTension->SetAlpha(1);
}

void SubCtrl_Tension::StepBoom() {
    // The index is raised before use, so from 1 the pictures run boom2 to boom6 in five calls, and
    // the sixth call ends the burst.
    if (_iBoomEffIdx >= kLastBoom) return StopBoom();
    m_sprBoom->SetSprite("boom" + std::to_string(++_iBoomEffIdx));
}

void SubCtrl_Tension::StopBoom() {
    _iBoomEffIdx = 1;
    m_sprBoom->SetSprite("");
    m_sprBoom->SetEnabled(false);
}

float SubCtrl_Tension::TensionValue() const {
    return m_sprTension->ValueTo();
}

// The bend and the fill show one number and must be set together. TensionValue reads it back with
// the sway still in it.
void SubCtrl_Tension::SetTensionValue(float value) {
    m_sprTension->SetValueTo(value);
    m_sprTensionFill->SetFillAmount(value);
}

float SubCtrl_Tension::PowerValue() const {
    return m_barStunDamage->ValueTo();
}

void SubCtrl_Tension::SetPowerValue(float value) {
    m_barStunDamage->SetValueTo(value);
    m_sprStunFill->SetFillAmount(value);
}

void SubCtrl_Tension::ShowStunBar(bool isShown) {
    m_sprStunFill->SetEnabled(isShown);
}

void SubCtrl_Tension::TensionValueTo(float fTension) {
    RockTensionValue(fTension);
    VibratorCtrl::TesionValueTo(fTension);
}

void SubCtrl_Tension::RockTensionValue(float fTension) {
    // The offset drifts one way until it passes the reach, then is cut back to the limit and
    // turned round. At 60 frames a second a step is 0.0025, so the third step from 0 gives 0.0075,
    // which is clamped to 0.007, and the next one goes down.
    _fRockFloat += (m_bVibUp ? kRockSpeed : -kRockSpeed) * Time::Delta();
    if (std::abs(_fRockFloat) > kRockReach) {
        m_bVibUp = _fRockFloat < 0;
        _fRockFloat = Clamp(_fRockFloat, -kRockReach, kRockReach);
    }
    // The ratio is kept without the sway, so the background doesn't flicker between two pictures
    // when the tension rests near a threshold.
    _fCurrTensionRatio = fTension;
    SetTensionValue(fTension + _fRockFloat);
}

void SubCtrl_Tension::JudgePowerZoneValue() {
    const PowerZone zone = PowerZoneOf(ScenePlaceData::LastEnterStageIdx);
    InGameData::fPowerZoneRatio = zone.ratio;
    Node& effect = InGameUICtrl::InGameFighting()->tensionEffect->GetNode();
    effect.SetLocalPosition(zone.effectPosition);
    effect.SetLocalEuler({0, 0, zone.effectAngle});
    if (!_ctrlPowerZonePos) return;
    // Turns the mark away from its zero angle at 0.9: a ratio of 0.82 gives 0.08 * 124.5, about 10
    // degrees, and 0.72 gives about 22.4.
    const float angle = zone.ratio <= 0.9f ? (0.9f - zone.ratio) * 124.5f : (1 - zone.ratio) * -9;
    m_tmPowerZoneParent->SetLocalEuler({0, 0, angle});
    // The stun lesson's note points at the mark.
    m_goAngerPoint->SetLocalX(m_goAngerPoint->Parent()->ToLocal(m_tmPowerZoneParent->Child(0)->Position()).x);
}

void SubCtrl_Tension::OnUpdate() {
    if (m_ePowerState == POWER_STATE::Invalid || _bOnWaitOutTime) return;
    // In the stun lesson the bar steps ahead of the pause check, so it keeps moving while a
    // beginner's stop holds the rest of the gauge.
    if (Tut_Switch::sm_bTutorialAnger) UpdatePower();
    if (InGameCoreCtrl::Instance().IsPauseForBeginner() || !InGameStateCtrl::IsFishOn()) return;

    FollowSpan();
    _TensionAlphaUpdate();
    TensionMainBGCtrl();
    if (FirstCatches::Current() > FirstCatches::kStunLesson) UpdatePower();
    if (Tut_Switch::sm_bTutorialAnger) StepStunLesson();
    if (FirstCatches::Current() == FirstCatches::kTensionLesson && Tut_Switch::sm_bTutTension)
        StepTensionLesson();
    UpdateFightingState();
}

// The gauge sinks over one second of reeling and comes back four times as fast. Half a second of
// reeling puts it at y = -30, and letting go then brings it home in an eighth of a second.
void SubCtrl_Tension::FollowSpan() {
    if (InGameCoreCtrl::Instance().GetReelRotAngle() > 0) {
        fReelRotTime = std::min(fReelRotTime + Time::Delta(), 1.0f);
        _FollowShake();
    } else {
        fReelRotTime = std::max(fReelRotTime - 4 * Time::Delta(), 0.0f);
    }
    mTm->SetLocalPosition(vReelOnMax * fReelRotTime);
}

void SubCtrl_Tension::_FollowShake() {
    // The shake grows with the time spent reeling, up to 1.5 across and 0.7 down, so it sets in
    // without a jump.
    _ShakeBar(1.5f * fReelRotTime, 0.7f * fReelRotTime);
}

void SubCtrl_Tension::_ShakeBar(float fVibX, float fVibY) {
    // The two axes turn at different speeds, 3105 and 3735 degrees a second, so the shake wanders
    // instead of running along one slanted line.
    m_vAngle += m_vAngleIncVal * Time::Delta() * 45.0f;
    const Vec2 phase = m_vAngle * kDegToRad;
    mTmShake->SetLocalPosition({std::sin(phase.x) * fVibX, std::sin(phase.y) * fVibY, 0});
}

void SubCtrl_Tension::_TensionAlphaUpdate() {
    float& phase = _fCurrTensionAlphaTime;
    // The phase rises in half a second and falls in a whole one. Clamp01 lands it exactly on 0 or
    // 1, which the equality test below needs to turn it round.
    phase = Clamp01(phase + (_bTensionAlphaUp ? 2 * Time::Delta() : -Time::Delta()));
    if (phase == 0 || phase == 1) _bTensionAlphaUp = phase == 0;
    // The tension lifts the whole pulse: at a ratio of 0.5 the alpha runs from 0.1 to 0.9.
    m_widgetTensioBar->SetAlpha(0.2f * _fCurrTensionRatio + phase * 0.8f);
}

void SubCtrl_Tension::TensionMainBGCtrl() {
    const float ratio = _fCurrTensionRatio;
    // A ratio that equals a limit takes the higher picture, so 0.72 shows TensionMain3. These
    // limits are fixed and don't follow the stage's power zone.
    TensionMainBg->SetSprite(ratio < 0.65f   ? "TensionMain1"
                             : ratio < 0.72f ? "TensionMain2"
                             : ratio < 0.9f  ? "TensionMain3"
                                             : "TensionMain4");
}

void SubCtrl_Tension::UpdateFightingState() {
    // The sprite is set only on a change of cycle, and the stored state is what the next frame
    // compares against.
    if (TargetFishInfo::m_eCycleState == m_ePreLoopState) return;
    m_ePreLoopState = TargetFishInfo::m_eCycleState;
    m_sprCurrState->SetSprite(CycleSprite(m_ePreLoopState));
}

}  // namespace nv
