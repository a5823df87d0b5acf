#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Widget;

// Hangs a note under the tension gauge to one side of the screen's middle, where the fish's distance and the
// line's length stand below the gauge: the note's paper and words move away from the middle as far as they
// must, and no further than the screen's edge allows, while its arrow stays on the point it is about.
class GaugeNoteSide : public Component {
public:
    void Describe(Fields& fields) override;
    const Widget& Paper() const { return *paper; }
    // Places it for this frame, as its late update does; the fish's pin asks first.
    void Place();

private:
    void OnLateUpdate() override { Place(); }

    Slot<Widget> paper{this, "paper"};
    Slot<Node> text{this, "text"};
    float m_fShift = 0;    // where the paper stands from the arrow when the middle leaves it room
    float m_fMiddle = 76;  // half the width kept clear in the middle, in interface units
    float m_fEdge = 6;     // kept clear at the screen's edges
};

}  // namespace nv
