/*
 * Appends the typed text of each frame to the value while the field has focus, and mirrors the
 * result in the label. One reference shared by all fields names the focused one, so two never have
 * focus together.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Pointer.h"

namespace nv {
namespace {

constexpr float kBlinkPeriod = 1;

Ref<TextInput> focused;

}  // namespace

NV_COMPONENT(TextInput);

std::string TextInput::Taken(std::string value, int limit, bool digitsOnly) {
    std::erase_if(value,
                  [&](unsigned char byte) { return digitsOnly ? byte < '0' || byte > '9' : byte < ' '; });
    // Cut last, so that dropped bytes use up none of the limit: with digits only and a limit of 3,
    // "1a234" gives "123", not "12".
    if (limit > 0) value = Substring(value, 0, limit);
    return value;
}

void TextInput::SetValue(std::string value) {
    value = Taken(std::move(value), m_limit, m_digitsOnly);
    if (value == m_value) return;
    m_value = std::move(value);
    Show();
    onChange();
}

bool TextInput::HasFocus() const {
    return focused == this;
}

void TextInput::SetFocus(bool focus) {
    if (focus == HasFocus()) return;
    // The old field lets go first, because its call requests text input off; the request below
    // then turns it on again.
    if (focus && focused) focused->SetFocus(false);
    focused = focus ? this : nullptr;
    Input::RequestTextInput(focus);
    Show();
}

void TextInput::Describe(Fields& fields) {
    fields("value", m_value);
    fields("limit", m_limit);
    fields("digits", m_digitsOnly);
}

void TextInput::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
    m_label->SetMarkup(false);
    Show();
}

void TextInput::OnUpdate() {
    if (!HasFocus()) return;
    // While an input method composes, the editing keys are its own.
    const bool composing = !Input::Composition().empty();
    if (!composing && Input::WasPressed(Input::Key::Backspace)) {
        SetValue(Substring(m_value, 0, std::max(CharCount(m_value) - 1, 0)));
    }
    SetValue(m_value + Input::TypedText());
    // SetValue returns early when nothing changed, but the composition and the caret still need
    // showing.
    Show();
    if (!composing && Input::WasPressed(Input::Key::Enter)) {
        // Focus goes before the event, so a handler that focuses this field again is not undone.
        SetFocus(false);
        onSubmit();
    } else if (Input::Pointer().pressed && Pointer::Pressed() != &GetNode()) {
        SetFocus(false);
    }
}

void TextInput::Show() {
    if (!m_label) return;
    const std::string shown = HasFocus() ? m_value + Input::Composition() : m_value;
    m_label->SetText(shown);
    m_label->ShowCaret(HasFocus() && Repeat(Time::Real(), kBlinkPeriod) < kBlinkPeriod / 2);
    if (m_placeholder) m_placeholder->SetActive(shown.empty() && !HasFocus());
}

}  // namespace nv
