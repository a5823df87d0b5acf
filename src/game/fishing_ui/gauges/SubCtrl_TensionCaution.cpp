/*
 * Turns the tension ratio into a slack or a snap warning, each a picture with a tinted screen.
 * OnUpdate runs the current state: Safety watches for both thresholds, while Low and High fade
 * with the excess and fall back to Safety. Nil and Out are left only by a call to JudgeState from
 * outside.
 */
#include "game/fishing_ui/gauges/SubCtrl_TensionCaution.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "game/items/EquipInfo.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

namespace {

constexpr float kNoPull = 0.001f;  // before a bite the line is slack, and that is no danger
constexpr float kPictureRamp = 10;
constexpr float kTintRamp = 7;
constexpr float kTintMargin = 20;

}  // namespace

NV_COMPONENT(SubCtrl_TensionCaution);

void SubCtrl_TensionCaution::OnStart() {
    m_sprScreen->SetSize(Vec2(PreStart::ScreenWidth(), PreStart::ScreenHeight() + kTintMargin));
}

void SubCtrl_TensionCaution::JudgeState(Tension_CautionState eState) {
    using enum Tension_CautionState;
    if (eState == _eCautionState) return;
    _eCautionState = eState;
    // Nil leaves the pictures as they were, whereas Safety and Out put all three away.
    if (eState == Nil) return;
    m_sprLow->GetNode().SetActive(eState == Low);
    m_sprHigh->GetNode().SetActive(eState == High);
    m_sprScreen->GetNode().SetActive(eState == Low || eState == High);
}

void SubCtrl_TensionCaution::OnUpdate() {
    const float ratio = EquipInfo::m_fCurTensRate;
    switch (_eCautionState) {
        using enum Tension_CautionState;
        case Nil: break;
        case Safety: DoSafety(ratio); break;
        case Low: Warn(*m_sprLow, kLow - ratio); break;
        case High: Warn(*m_sprHigh, ratio - kHigh); break;
        case Out: EquipInfo::m_fCurTensRate = 0; break;
    }
}

void SubCtrl_TensionCaution::DoSafety(float ratio) {
    if (ratio > kNoPull && ratio < kLow) JudgeState(Tension_CautionState::Low);
    if (ratio > kHigh) JudgeState(Tension_CautionState::High);
}

// `excess` is how far the tension has gone past the warning's threshold.
void SubCtrl_TensionCaution::Warn(Widget& picture, float excess) {
    // At a ratio of 0.15, Low has an excess of 0.05, so the picture's alpha is 0.5 and the tint's
    // 0.35.
    picture.SetAlpha(Clamp01(excess * kPictureRamp));
    m_sprScreen->SetAlpha(std::max(excess * kTintRamp, 0.f));
    if (excess < 0) JudgeState(Tension_CautionState::Safety);
}

}  // namespace nv
