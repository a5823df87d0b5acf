#pragma once

#include <optional>

#include "engine/ui/Box.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Widget.h"

namespace nv {

// Makes a rectangle of the interface catch the finger, and so shields all that lies under it. It is
// layered, clipped and faded out like a widget. Disabled, it lets the finger through.
class HitArea final : public PointerEvents {
public:
    // In the node's space. Without a size it is the node's widget, else all the widgets below the node.
    Box Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    void SetSize(Vec2 size) { m_size = size; }
    void SetCenter(Vec2 center) { m_center = center; }

    // Without one it has the depth that a widget on its node would have.
    const std::optional<int>& OwnDepth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // Whether a drag that starts here moves the scroll view around it.
    bool Scrolls() const { return m_scrolls; }
    void SetScrolls(bool scrolls) { m_scrolls = scrolls; }

    void Describe(Fields& fields) override;

private:
    std::optional<Vec2> m_size;
    Stretch m_stretch = Stretch::None;
    Vec2 m_center{0, 0};
    float m_margin = 0;
    std::optional<int> m_depth;
    bool m_scrolls = true;
};

}  // namespace nv
