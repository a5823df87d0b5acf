#pragma once

#include <string>

#include "engine/ui/PointerEvents.h"

namespace nv {

// A switch, or one tab of several: of the toggles that share a group name, one at most is on, and
// a tap cannot turn that one off. It shows its nodes "whenOn" and "whenOff" accordingly.
class Toggle : public Component, public PointerListener {
public:
    bool IsOn() const { return m_on; }
    // A change raises onChange, after that of the toggle which it turns off.
    void SetOn(bool on);

    void Describe(Fields& fields) override;

    Event<bool> onChange;

protected:
    void OnCreate() override;
    void OnClick() override { SetOn(!m_on || !m_group.empty()); }

private:
    void Show();

    bool m_on = false;
    std::string m_group;
    OptionalSlot<Node> m_whenOn{this, "whenOn"};
    OptionalSlot<Node> m_whenOff{this, "whenOff"};
};

}  // namespace nv
