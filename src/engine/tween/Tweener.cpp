/*
 * Plays the tweens that are set up as components. OnUpdate moves a progress between 0 and 1 in the
 * present direction, and Show, given by each subclass, writes the eased value.
 */
#include "engine/tween/Tweener.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace nv {

NV_COMPONENT(PositionTweener);
NV_COMPONENT(ScaleTweener);
NV_COMPONENT(RotationTweener);
NV_COMPONENT(AlphaTweener);
NV_COMPONENT(ColorTweener);

void Tweener::ResetToBeginning() {
    // Both ends are the same eased or not, so Show gets the progress directly.
    m_progress = m_direction > 0 ? 0 : 1;
    m_waited = 0;
    Show(m_progress);
}

void Tweener::Restart() {
    // Comes first, as the reset picks its end by the direction.
    PlayForward();
    ResetToBeginning();
}

void Tweener::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("ease", ease);
    fields("play", play);
    fields("realTime", realTime);
}

void Tweener::OnUpdate() {
    constexpr float kRounding = 1e-4f;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (m_waited < delay) {
        m_waited += seconds;
        // Motion starts in the frame after the delay is met.
        return;
    }
    m_progress += m_direction * (duration > 0 ? seconds / duration : 1);
    const float end = m_direction > 0 ? 1 : 0;
    // The sign makes one test serve both ways: going back, a progress of -0.02 gives 0.02 past the
    // end.
    const bool arrived = (m_progress - end) * m_direction >= -kRounding;
    if (arrived && play == Play::Once) {
        m_progress = end;
    } else if (arrived && play == Play::Loop) {
        // Keeps the overshoot: 1.02 goes on at 0.02.
        m_progress = Clamp01(m_progress - m_direction);
    } else if (arrived) {
        // Reflects at the end: 1.02 turns back to 0.98.
        m_progress = Clamp01(2 * end - m_progress);
        m_direction = -m_direction;
    }
    Show(Eased(ease, m_progress));
    if (arrived && play == Play::Once) {
        m_waited = 0;
        // Comes before onFinished, so a handler can restart the tweener without being undone.
        SetEnabled(false);
        onFinished();
    }
}

void Tweener::Head(float direction) {
    m_direction = direction;
    SetEnabled(true);
}

void AlphaTweener::Show(float share) {
    if (const Ref<Panel> panel = GetComponent<Panel>()) {
        panel->SetAlpha(At(share));
    } else {
        GetNode().GetOrAddComponent<Widget>()->SetAlpha(At(share));
    }
}

void ColorTweener::Show(float share) {
    // Adds no widget, so the node must have one.
    GetComponent<Widget>()->SetColor(At(share));
}

}  // namespace nv
