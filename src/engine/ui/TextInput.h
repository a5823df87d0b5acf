#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

namespace nv {

// A field that takes typed text, also through an input method, after a tap on it. Its label "text"
// shows the value without markup; its node "placeholder" shows while it is empty.
class TextInput : public Component, public PointerListener {
public:
    const std::string& Value() const { return m_value; }
    // Cut to the limit. A change raises onChange.
    void SetValue(std::string value);
    // In characters; 0 is none.
    void SetLimit(int limit) { m_limit = limit; }
    // What a field holds of a value given it: without the bytes that it leaves out (a control character, or
    // anything but a digit where it takes digits alone), cut to `limit` characters (0 for any number).
    static std::string Taken(std::string value, int limit, bool digitsOnly);

    bool HasFocus() const;
    void SetFocus(bool focus);

    void Describe(Fields& fields) override;

    Event<> onChange;
    Event<> onSubmit;  // the enter key

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SetFocus(false); }
    void OnClick() override { SetFocus(true); }

private:
    void Show();

    std::string m_value;
    int m_limit = 0;
    bool m_digitsOnly = false;
    Slot<Label> m_label{this, "text"};
    OptionalSlot<Node> m_placeholder{this, "placeholder"};
};

}  // namespace nv
