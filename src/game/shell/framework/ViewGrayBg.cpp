/*
 * Moves the veil's alpha a step per frame towards what the last SetState asked for, on the one
 * object that OnCreate stores in Instance. Up ends in Wait once the upper alpha is reached. Down
 * goes on to Reset, which hides the node and returns to Wait. A tap takes the same way through
 * Reset when the popup queue is empty.
 */
#include "game/shell/framework/ViewGrayBg.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/TinyPanelMgr.h"

namespace nv {
namespace {

constexpr int kDepthBelowPopup = 22;
constexpr float kFadePerSecond = 3;

}  // namespace

NV_COMPONENT(ViewGrayBg);

// A popup at depth 50 puts the veil at 28. Each state but Wait also switches the node on, since
// Hide leaves it off. Without an Instance the call is dropped.
void ViewGrayBg::SetState(GrayBGState state, int depth) {
    if (!Instance) return;
    Instance->m_state = state;
    Instance->m_panel->SetDepth(depth - kDepthBelowPopup);
    if (state != GrayBGState::Wait) Instance->GetNode().SetActive(true);
}

void ViewGrayBg::SpecialIn(int depth, float duration) {
    Instance->m_sprN1->SetAlpha(Instance->m_fDownAlpha);
    SetState(GrayBGState::Up, depth);
    TweenAlpha(Instance->m_sprN1, Instance->m_fUpAlpha, duration);
}

void ViewGrayBg::SpecialClose(float duration) {
    Instance->m_sprN1->SetAlpha(Instance->m_fUpAlpha);
    TweenAlpha(Instance->m_sprN1, Instance->m_fDownAlpha, duration);
    Instance->Hide();
}

void ViewGrayBg::Describe(Fields& fields) {
    fields("m_fUpAlpha", m_fUpAlpha);
    fields("m_fDownAlpha", m_fDownAlpha);
}

void ViewGrayBg::OnCreate() {
    Instance = this;
    // A veil that was left without any popup is cleared by a tap.
    OnclickEnhance::Get(m_sprN1->GetNode())->onClick.Set([] {
        if (TinyPanelMgr::QueueSize() == 0) SetState(GrayBGState::Reset, 0);
    });
    Hide();
}

void ViewGrayBg::OnUpdate() {
    const float alpha = m_sprN1->Alpha();
    const float step = kFadePerSecond * Time::RealDelta();
    switch (m_state) {
        case GrayBGState::Wait: break;
        case GrayBGState::Reset: Hide(); break;
        case GrayBGState::Up:
            // The last step may overshoot; the next frame then sets the exact value and stops.
            // From 0 to 0.65 at 3 per second takes about 0.22 s.
            m_sprN1->SetAlpha(alpha < m_fUpAlpha ? alpha + step : m_fUpAlpha);
            if (alpha >= m_fUpAlpha) m_state = GrayBGState::Wait;
            break;
        case GrayBGState::Down:
            if (alpha > m_fDownAlpha) {
                m_sprN1->SetAlpha(alpha - step);
            } else {
                m_state = GrayBGState::Reset;
            }
            break;
    }
}

void ViewGrayBg::Hide() {
    m_panel->SetDepth(-1);
    m_sprN1->SetAlpha(0);
    m_state = GrayBGState::Wait;
    GetNode().SetActive(false);
}

}  // namespace nv
