#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace nv {

// Dark panels that take every tap but those on one control. The opening follows the control, so it fits on
// any screen. While the control is hidden or covered the shade lifts, so that it never shuts the player in.
class GuideShade : public Component {
public:
    void Surround(Ref<Widget> target) { m_target = target; }

    Slot<Node> m_hand{this, "pointer"};  // points into the opening

private:
    void OnLateUpdate() override;
    bool IsTargetInReach() const;
    void FrameTarget();

    Ref<Widget> m_target;
    Slot<Node> m_shade{this, "shade"};
    Slot<Widget> m_opening{this, "opening"};
    Slot<Widget> m_above{this, "above"};
    Slot<Widget> m_below{this, "below"};
    Slot<Widget> m_left{this, "left"};
    Slot<Widget> m_right{this, "right"};
};

}  // namespace nv
