/*
 * Finds a panel's depth and moves its node while its clip stays in place. SpringTo only notes the
 * target; OnLateUpdate then goes there step by step through SlideTo, so both ways of moving shift
 * the clip offset alike.
 */
#include "engine/ui/Panel.h"

#include <cmath>

namespace nv {

NV_COMPONENT(Panel);

int Panel::Depth() const {
    if (m_depth) return *m_depth;
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Panel> outer = parent ? parent->GetComponentInParents<Panel>() : nullptr;
    return outer ? outer->Depth() : 0;
}

void Panel::SlideTo(Vec3 localPosition) {
    const Vec3 step = localPosition - GetNode().LocalPosition();
    const Vec3 scale = GetNode().LocalScale();
    GetNode().SetLocalPosition(localPosition);
    for (int axis = 0; axis < 2; ++axis) {
        // The step is in the parent's space and the offset in the node's: at scale 2, a step of 10
        // takes 5 off.
        if (scale[axis] != 0) m_clipOffset[axis] -= step[axis] / scale[axis];
    }
}

void Panel::SpringTo(Vec3 localPosition, float strength, Action onArrival) {
    m_spring = Spring{localPosition, strength, std::move(onArrival)};
}

void Panel::Describe(Fields& fields) {
    fields("depth", m_depth);
    fields("alpha", m_alpha);
    fields("queue", m_renderQueue);
    fields("clip", m_clipSize);
    fields("clipCenter", m_clipCenter);
    fields("clipOffset", m_clipOffset);
    fields("softness", m_softness);
}

void Panel::OnLateUpdate() {
    constexpr float kCloseEnough = 0.25f;
    if (!m_spring) return;
    // Keeps the pace independent of the frame rate: at strength 8, one frame of 0.1 s covers 55%
    // of the way, and so do two of 0.05 s.
    const float share = 1 - std::exp(-m_spring->strength * Time::RealDelta());
    const Vec3 next = Lerp(GetNode().LocalPosition(), m_spring->target, share);
    if (glm::distance(next, m_spring->target) > kCloseEnough) {
        SlideTo(next);
        return;
    }
    SlideTo(m_spring->target);
    // Taken out before the reset and called after it, so that the callback can start a new spring
    // that lasts.
    const Action onArrival = std::move(m_spring->onArrival);
    m_spring.reset();
    onArrival();
}

}  // namespace nv
