/*
 * Keeps a value from 0 to 1 and shows it as a fill and a thumb position. Ends turns the fill's
 * direction into two points, which Show uses to place the thumb and ValueAt to read a screen
 * point, so the two agree.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/ui/HitTest.h"

namespace nv {

NV_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    value = value > 0 ? Clamp01(value) : 0;  // also for a NaN
    if (std::exchange(m_value, value) == value) return;
    Show();
    onChange(value);
}

void ProgressBar::Describe(Fields& fields) {
    fields("value", m_value);
}

float ProgressBar::ValueAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(m_fill->GetNode(), screenPoint);
    if (!point) return m_value;
    const auto [empty, full] = Ends();
    // Projects the point onto the line from empty to full: with ends at (0, 0) and (200, 0), the
    // point (50, 30) gives 0.25. Points beyond the ends give values outside 0 to 1, which SetValue
    // clamps.
    return glm::dot(*point - empty, full - empty) / glm::dot(full - empty, full - empty);
}

// Where the values 0 and 1 lie, in the fill's space.
std::pair<Vec2, Vec2> ProgressBar::Ends() const {
    const Fill fill = m_fill->GetFill();
    const Vec2 full = PivotShare(fill == Fill::Left   ? Pivot::Left
                                 : fill == Fill::Up   ? Pivot::Top
                                 : fill == Fill::Down ? Pivot::Bottom
                                                      : Pivot::Right);
    // The empty end mirrors the full one: Right is (1, 0.5), so empty is (0, 0.5).
    return {m_fill->Bounds().At(1.f - full), m_fill->Bounds().At(full)};
}

void ProgressBar::Show() {
    m_fill->SetFillAmount(m_value);
    if (!m_thumb) return;
    const auto [empty, full] = Ends();
    Vec4 place(Lerp(empty, full, m_value), 0, 1);
    // By local transforms, which hold also while the window is scaled to nothing.
    const Ref<Node> parent = m_thumb->Parent();
    // Climbs from the fill's space to that of the thumb's parent, which must therefore be the
    // fill's node or one above it.
    for (Ref<Node> node = m_fill->GetNode(); node && node != parent; node = node->Parent()) {
        place = LocalMatrix(*node) * place;
    }
    m_thumb->SetLocalPosition(place);
}

}  // namespace nv
