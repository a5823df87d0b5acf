/*
 * Links a value and a thumb in both directions. Set stores the value and lets Show place the
 * thumb, while a finger goes through FollowFinger back into Set. Both rely on ThumbTravel, so the
 * thumb lands where the finger asked for it.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/ui/HitArea.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Pointer.h"

namespace nv {

NV_COMPONENT(ScrollBar);

void ScrollBar::Set(float value, float barSize) {
    // Compares clamped values, so 1.2 changes nothing on a bar at 1. A new bar size alone also
    // raises onChange.
    if (Clamp01(value) == m_value && Clamp01(barSize) == m_barSize) return;
    m_value = Clamp01(value);
    m_barSize = Clamp01(barSize);
    Show();
    onChange(m_value);
}

void ScrollBar::OnCreate() {
    // Otherwise a drag on the bar would also drag a scroll view around it.
    GetNode().GetOrAddComponent<HitArea>()->SetScrolls(false);
    Show();
}

void ScrollBar::OnPress(bool pressed) {
    if (pressed) FollowFinger();
}

ScrollBar::Travel ScrollBar::ThumbTravel() const {
    constexpr float kShortestThumb = 24;
    const Box track = GetComponent<Widget>()->Bounds();
    const int axis = track.Size().y > track.Size().x ? 1 : 0;
    // On a track of 200, a share of 0.25 gives 50, and 0.05 gives 24 instead of 10.
    const float length = Clamp(track.Size()[axis] * m_barSize, kShortestThumb, track.Size()[axis]);
    const float low = track.min[axis] + length / 2;
    const float high = track.max[axis] - length / 2;
    // With y up, a vertical bar starts at its high end: a track from -100 to 100 with a thumb of
    // 50 runs from 75 to -75.
    return axis == 0 ? Travel{axis, length, low, high} : Travel{axis, length, high, low};
}

void ScrollBar::FollowFinger() {
    const Travel travel = ThumbTravel();
    if (const std::optional<Vec2> point = ScreenToLocal(GetNode(), Pointer::Position())) {
        SetValue(InverseLerp(travel.from, travel.to, (*point)[travel.axis]));
    }
}

void ScrollBar::Show() {
    const Travel travel = ThumbTravel();
    Vec2 size = m_thumb->Size();
    size[travel.axis] = travel.thumbLength;
    m_thumb->SetSize(size);
    Vec3 position = m_thumb->GetNode().LocalPosition();
    // Puts the thumb's middle at the place, wherever its pivot is. The size has to be set before,
    // as the bounds depend on it.
    position[travel.axis] = Lerp(travel.from, travel.to, m_value) - m_thumb->Bounds().Center()[travel.axis];
    m_thumb->GetNode().SetLocalPosition(position);
    // With everything in view there is nothing to show.
    GetComponent<Widget>()->SetEnabled(m_barSize < 1);
    m_thumb->SetEnabled(m_barSize < 1);
}

}  // namespace nv
