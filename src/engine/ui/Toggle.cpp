#include "engine/ui/Toggle.h"

#include "engine/ui/HitArea.h"

namespace nv {

NV_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    if (on && !m_group.empty()) {
        // The whole tree, so that the tabs of a window that is still hidden exclude each other too.
        for (const Ref<Toggle>& other : GetNode().Root()->GetComponentsInChildren<Toggle>(Search::All)) {
            if (other && other->m_group == m_group) other->SetOn(false);
        }
    }
    m_on = on;
    Show();
    onChange(on);
}

void Toggle::Describe(Fields& fields) {
    fields("on", m_on);
    fields("group", m_group);
}

void Toggle::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
    Show();
}

void Toggle::Show() {
    if (m_whenOn) m_whenOn->SetActive(m_on);
    if (m_whenOff) m_whenOff->SetActive(!m_on);
}

}  // namespace nv
