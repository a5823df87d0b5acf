/*
 * Turns presses from the pointer into onPress and onClick, and shows the pressed and disabled
 * states on its widgets. Both looks are remembered, so repeated calls change nothing.
 */
#include "engine/ui/Button.h"

#include "engine/ui/HitArea.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"

namespace nv {

NV_COMPONENT(Button);

void Button::Click() {
    if (IsEnabled()) onClick();
}

void Button::Describe(Fields& fields) {
    fields("pressedTint", m_pressedTint);
    fields("greys", m_greys);
    fields.Cloned(m_looksDisabled);
}

void Button::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
    ShowAvailability();
}

void Button::OnDisable() {
    ShowPressed(false);
    ShowAvailability();
}

void Button::OnPress(bool pressed) {
    ShowPressed(pressed);
    onPress(pressed);
    // A finger that slides off before lifting ends the press without a click. onPress(false) has
    // run by then.
    if (!pressed && Pointer::ReleasedOver() == &GetNode()) Click();
}

Ref<Sprite> Button::Face() const {
    const Ref<Sprite> own = GetComponent<Sprite>();
    return own ? own : GetNode().Find<Sprite>("bg");
}

void Button::ShowPressed(bool pressed) {
    if (std::exchange(m_looksPressed, pressed) == pressed) return;
    if (const Ref<Sprite> face = Face()) face->SetTint(pressed ? m_pressedTint : kWhite);
}

void Button::ShowAvailability() {
    // The exchange stores the new state and yields the old one, so the walk over the children runs
    // only on a change.
    if (!m_greys || std::exchange(m_looksDisabled, !IsEnabled()) == !IsEnabled()) return;
    for (const Ref<Widget>& widget : GetNode().GetComponentsInChildren<Widget>(Search::All)) {
        widget->SetGrey(m_looksDisabled);
    }
}

}  // namespace nv
