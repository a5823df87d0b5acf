#include "game/fishing_ui/gauges/GaugeNoteSide.h"

#include <algorithm>

#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace nv {

NV_COMPONENT(GaugeNoteSide);

// Late, once the gauge has put the note where its point is for this frame.
void GaugeNoteSide::Place() {
    const float unit = GetNode().WorldScale().x;  // world units to one of the note's own
    if (unit <= 0) return;
    // The interface's middle stands at world x 0, and its height spans 2 world units.
    const Vec2 screen = UiRoot::ScreenSize();
    const float toNote = 2 / screen.y / unit;
    const float point = GetNode().Position().x / unit;
    const float half = paper->Width() / 2;
    const float side = point < 0 ? -1.0f : 1.0f;
    const float middle = m_fMiddle * toNote + half;
    const float edge = screen.x / 2 * toNote - m_fEdge * toNote - half;
    const float centre = side * std::min(std::max(side * (point + side * std::abs(m_fShift)), middle), edge);
    paper->GetNode().SetLocalX(centre - point);
    text->SetLocalX(centre - point);
}

void GaugeNoteSide::Describe(Fields& fields) {
    fields("m_fShift", m_fShift);
    fields("m_fMiddle", m_fMiddle);
    fields("m_fEdge", m_fEdge);
}

}  // namespace nv
