#pragma once

#include <string>

#include "engine/ui/PointerEvents.h"

namespace nv {

class Sprite;

// Something to tap. It darkens while pressed. SetEnabled(false) greys it, and it then swallows taps
// without answering. Its face is the Sprite on its own node, else that of its child "bg".
class Button : public Component, public PointerListener {
public:
    // As if tapped, without the press.
    void Click();

    void Describe(Fields& fields) override;

    Event<> onClick;
    Event<bool> onPress;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowAvailability(); }
    void OnDisable() override;
    void OnPress(bool pressed) override;

    Ref<Sprite> Face() const;
    void ShowPressed(bool pressed);

private:
    void ShowAvailability();

    Color m_pressedTint{0.82f, 0.82f, 0.82f, 1};
    bool m_greys = true;

    bool m_looksPressed = false;
    bool m_looksDisabled = false;
};

}  // namespace nv
