#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"

namespace nv {

// A clipping panel that the finger slides along one axis, with momentum, and that springs back when
// pulled past an end. Its content is every widget below it. It moves as Panel::SlideTo does, in real time.
class ScrollView : public Panel {
public:
    enum class Direction { Horizontal, Vertical };

    // Stops, and puts the content's top or left edge at that of the clip.
    void ResetPosition() { ScrollTo(0); }
    // From 0 at the start to 1 at the end.
    void ScrollTo(float share);
    // Springs back if the content has left a gap at an end.
    void RestrictWithinBounds();

    bool IsDragging() const { return m_state == State::Dragged; }
    bool IsMoving() const { return m_state == State::Dragged || m_state == State::Coasting || IsSpringing(); }

    // For the pointer. Drag takes screen points.
    void Hold();
    void Drag(Vec2 from, Vec2 to);
    void LetGo();

    void Describe(Fields& fields) override;

    Event<> onDragStart;
    Event<> onDragEnd;
    Event<> onMomentumMove;  // in each frame of coasting
    Event<> onStopped;       // once for each drag, when all motion has ended

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    enum class State { Resting, Held, Dragged, Coasting, Returning };

    // Along the axis, in the node's units, counted from the start of the content.
    struct Extent {
        float position = 0;
        float range = 0;
        float view = 0;

        float Overshoot() const { return position - Clamp(position, 0, range); }
    };

    int Axis() const { return m_direction == Direction::Horizontal ? 0 : 1; }
    Extent Measure() const;
    Vec3 PlaceAfter(float distance) const;
    void Coast();
    void Rest();
    void UpdateBar();

    Direction m_direction = Direction::Vertical;
    bool m_resetOnStart = true;
    OptionalSlot<ScrollBar> m_bar{this, "scrollBar"};

    State m_state = State::Resting;
    bool m_owesStop = false;
    bool m_updatingBar = false;
    std::optional<Vec3> m_createdAt;
    float m_draggedThisFrame = 0;
    float m_speed = 0;
};

}  // namespace nv
