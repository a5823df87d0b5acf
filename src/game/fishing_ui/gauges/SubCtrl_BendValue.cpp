/*
 * Turns a value from 0 to 1 into opposite angles for handle and target, and applies the stored
 * value again on every update.
 */
#include "game/fishing_ui/gauges/SubCtrl_BendValue.h"

#include "engine/ui/ImageWidget.h"

namespace nv {

NV_COMPONENT(SubCtrl_BendValue);

void SubCtrl_BendValue::SetValueTo(float value) {
    m_fValue = Clamp01(value);
    const float span = m_fRotationMax - m_fRotationMin;
    // With 40 and -40 the span is -80, so 0 gives -80, 0.25 gives -60 and 1 gives 0.
    const float angle = span - span * m_fValue;
    Handle->SetLocalEuler({0, 0, angle});
    Target->SetLocalEuler({0, 0, -angle});
    if (m_fill) m_fill->SetFillAmount(m_fValue);
}

void SubCtrl_BendValue::Describe(Fields& fields) {
    fields("m_fRotationMin", m_fRotationMin);
    fields("m_fRotationMax", m_fRotationMax);
}

}  // namespace nv
