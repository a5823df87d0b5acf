/*
 * Scrolls content by moving the panel's node behind its clip. A touch leads from Held to Dragged,
 * and letting go to Coasting, then Returning, then Resting; OnLateUpdate drives everything after
 * the release. Measure works out the scroll position from the content's bounds each time, and
 * PlaceAfter turns a distance into a node position. Each late update ends by bringing the bar in
 * line.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/HitArea.h"
#include "engine/ui/HitTest.h"

namespace nv {
namespace {

constexpr float kOverpullResistance = 0.5f;
constexpr float kSpeedSmoothing = 0.4f;  // the weight of the latest frame
constexpr float kFriction = 3.5f;        // per second
constexpr float kOvershootFriction = 35;
constexpr float kSlowestSpeed = 30;  // units per second
constexpr float kReturnStrength = 12;
constexpr float kTolerance = 0.01f;

}  // namespace

NV_COMPONENT(ScrollView);

void ScrollView::ScrollTo(float share) {
    StopSpring();
    const Extent extent = Measure();
    // The distance still to go: with a range of 400 and a position of 50, a share of 0.5 scrolls
    // by 150.
    SlideTo(PlaceAfter(extent.range * Clamp01(share) - extent.position));
    // Or the leftover speed would carry the list on from there.
    if (m_state == State::Coasting) Rest();
    UpdateBar();
}

void ScrollView::RestrictWithinBounds() {
    const float overshoot = Measure().Overshoot();
    if (overshoot != 0) SpringTo(PlaceAfter(-overshoot), kReturnStrength);
}

void ScrollView::Hold() {
    // A spring that the game asked for goes on until the finger really drags.
    if (m_state == State::Returning) StopSpring();
    m_state = State::Held;
    m_speed = 0;
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
    if (m_state != State::Dragged) {
        StopSpring();
        m_state = State::Dragged;
        // Stays set if a new touch catches the list while it coasts, so several drags in a row end
        // in a single onStopped.
        m_owesStop = true;
        onDragStart();
    }
    const std::optional<Vec2> start = ScreenToLocal(GetNode(), from);
    const std::optional<Vec2> end = ScreenToLocal(GetNode(), to);
    if (!start || !end) return;
    // Positions grow towards the right and downwards, so the finger has to move left or up to
    // increase them.
    const float distance = Axis() == 0 ? start->x - end->x : end->y - start->y;
    Extent extent = Measure();
    const float before = extent.Overshoot();
    extent.position += distance;
    // Only the part beyond an end is halved: from position 10, a drag of -30 would reach -20, but
    // moves by -20 and stops at -10.
    const float moved = distance - (extent.Overshoot() - before) * kOverpullResistance;
    SlideTo(PlaceAfter(moved));
    m_draggedThisFrame += moved;
}

void ScrollView::LetGo() {
    const bool dragged = m_state == State::Dragged;
    // Coasts even at no speed, since that path brings an overpulled list back and raises the
    // onStopped that is owed.
    m_state = m_owesStop ? State::Coasting : State::Resting;
    if (dragged) onDragEnd();
}

void ScrollView::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("direction", m_direction);
    fields("resetOnStart", m_resetOnStart);
}

void ScrollView::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>()->SetDepth(INT_MIN);
    m_createdAt = GetNode().LocalPosition();
    if (!m_bar) return;
    m_bar->onChange.Add(this, [this](float value) {
        // Changes that come from UpdateBar must not scroll: the bar clamps its value, so an
        // overpulled list would jump to its end.
        if (!m_updatingBar) ScrollTo(value);
    });
}

void ScrollView::OnStart() {
    // Unless the game has placed it already.
    m_resetOnStart &= m_createdAt == GetNode().LocalPosition() && !IsSpringing();
}

void ScrollView::OnLateUpdate() {
    // First, so that a spring that arrives in this frame is already gone when the states are
    // checked.
    Panel::OnLateUpdate();
    // Here, because the grids below have laid their cells out by now.
    if (std::exchange(m_resetOnStart, false)) ResetPosition();
    if (m_state == State::Dragged && Time::RealDelta() > 0) {
        // Smooths out uneven frames: from rest, 20 units in 0.02 s give 400 instead of 1000. A
        // finger that pauses before letting go lets the speed fade.
        m_speed = Lerp(m_speed, m_draggedThisFrame / Time::RealDelta(), kSpeedSmoothing);
    } else if (m_state == State::Coasting) {
        Coast();
    } else if (m_state == State::Returning && !IsSpringing()) {
        Rest();
    }
    m_draggedThisFrame = 0;
    UpdateBar();
}

void ScrollView::OnDisable() {
    Rest();
}

ScrollView::Extent ScrollView::Measure() const {
    const int axis = Axis();
    // Leaves out the soft edges, so that content at either end lies clear of them.
    const Box view{ClipBox().min + Softness(), ClipBox().max - Softness()};
    const Box content = ContentBounds(GetNode());
    Extent extent{.view = view.Size()[axis]};
    if (content.IsEmpty()) return extent;
    extent.range = std::max(content.Size()[axis] - extent.view, 0.f);
    extent.position = axis == 0 ? view.min.x - content.min.x : content.max.y - view.max.y;
    for (const float end : {0.f, extent.range}) {
        // Without this, rounding errors would count as overshoot, with its stronger friction and a
        // needless spring.
        if (std::abs(extent.position - end) < kTolerance) extent.position = end;
    }
    return extent;
}

// The node's position once it has scrolled this much further towards the end.
Vec3 ScrollView::PlaceAfter(float distance) const {
    Vec3 place = GetNode().LocalPosition();
    // The distance is in the node's own units and the position in its parent's, hence the scale.
    place[Axis()] += (Axis() == 0 ? -distance : distance) * GetNode().LocalScale()[Axis()];
    return place;
}

void ScrollView::Coast() {
    if (IsSpringing()) {
        // A spring started meanwhile, for example from onDragEnd, takes over from the momentum.
        m_state = State::Returning;
    } else if (std::abs(m_speed) < kSlowestSpeed) {
        m_state = State::Returning;
        // Within bounds this starts no spring, and the next update comes to rest.
        RestrictWithinBounds();
    } else {
        // In a frame of 0.02 s the speed keeps 93% within the bounds but only 50% beyond them.
        const float friction = Measure().Overshoot() != 0 ? kOvershootFriction : kFriction;
        m_speed *= std::exp(-friction * Time::RealDelta());
        SlideTo(PlaceAfter(m_speed * Time::RealDelta()));
        onMomentumMove();
    }
}

void ScrollView::Rest() {
    m_state = State::Resting;
    m_speed = 0;
    // The flag is cleared before the call, so a handler that scrolls again cannot raise the event
    // twice.
    if (std::exchange(m_owesStop, false)) onStopped();
}

void ScrollView::UpdateBar() {
    if (!m_bar || m_updatingBar) return;
    const Extent extent = Measure();
    const float value = extent.range > 0 ? extent.position / extent.range : extent.position > 0 ? 1 : 0;
    m_updatingBar = true;
    // With a view of 300 and a range of 700 the thumb takes 0.3 of the track, and 0.25 when pulled
    // 50 past an end.
    m_bar->Set(value, (extent.view - std::abs(extent.Overshoot())) / (extent.view + extent.range));
    m_updatingBar = false;
}

}  // namespace nv
