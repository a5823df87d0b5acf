#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Panel;
class Widget;

enum class GrayBGState { Wait, Reset, Up, Down };

// The one grey veil that dims what lies under the popups. It fades in real time.
class ViewGrayBg : public Component {
public:
    static inline Ref<ViewGrayBg> Instance;

    // `depth` is that of the popup above the veil.
    static void SetState(GrayBGState state, int depth);

    static void SpecialIn(int depth, float duration);
    static void SpecialClose(float duration);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Hide();

    Slot<Panel> m_panel{this, "m_panel"};
    Slot<Widget> m_sprN1{this, "m_sprN1"};
    float m_fUpAlpha = 0.65f;
    float m_fDownAlpha = 0;
    GrayBGState m_state = GrayBGState::Wait;
};

}  // namespace nv
