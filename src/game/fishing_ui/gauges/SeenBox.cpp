/*
 * Joins the world boxes of the visible widgets under a node into one. A widget counts if it is
 * active, enabled and not faded out by itself or a parent, and a label counts by its printed
 * words.
 */
#include "game/fishing_ui/gauges/SeenBox.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/Widget.h"

namespace nv {

namespace {

// The alpha that a widget is drawn with: its own, times that of every widget above it.
float DrawnAlpha(const Widget& widget) {
    // Each factor is clamped, so a parent above 1 can't brighten a faded child: 0.5 under 0.5
    // gives 0.25. Parents without a widget are passed over.
    float alpha = std::clamp(widget.Alpha(), 0.f, 1.f);
    for (const Node* at = widget.GetNode().Parent().Get(); at && alpha > 0; at = at->Parent().Get())
        if (const Ref<Widget> above = at->GetComponent<Widget>())
            alpha *= std::clamp(above->Alpha(), 0.f, 1.f);
    return alpha;
}

}  // namespace

std::optional<Box> SeenBoxOf(const Node& node) {
    if (!node.IsActiveInTree()) return std::nullopt;
    Box box;
    for (const Ref<Widget>& widget : node.GetComponentsInChildren<Widget>()) {
        if (!widget->IsActiveAndEnabled() || DrawnAlpha(*widget) <= 0) continue;
        Box drawn = widget->Bounds().Transformed(widget->GetNode().WorldMatrix());
        if (const auto* label = dynamic_cast<const Label*>(widget.Get())) {
            if (label->Text().empty()) continue;
            // Scales the printed size from label units to world units, capped at the box: 50
            // printed of 200 wide, in a box 1 wide, gives 0.25. The pivot's share of the spare
            // 0.75 goes before the words. A label without width or height keeps its whole box,
            // which avoids dividing by zero.
            if (label->Width() > 0 && label->Height() > 0) {
                const Vec2 printed =
                    glm::min(label->PrintedSize() * drawn.Size() / label->Size(), drawn.Size());
                const Vec2 min = drawn.min + (drawn.Size() - printed) * PivotShare(label->GetPivot());
                drawn = {min, min + printed};
            }
        }
        box.Include(drawn);
    }
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

}  // namespace nv
