/*
 * Works out the rectangle that catches the finger, in the node's own space, from the first source
 * that applies: explicit size or stretch, clipping panel, sized widget, then the content below.
 */
#include "engine/ui/HitArea.h"

#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"

namespace nv {

NV_COMPONENT(PointerEvents);
NV_COMPONENT(HitArea);

Box HitArea::Bounds() const {
    Box box;
    if (m_size || m_stretch != Stretch::None) {
        box = Box::Around(m_center, UiRoot::Stretched(m_size.value_or(Vec2(0)), m_stretch, GetNode()));
    } else if (const Ref<Panel> panel = GetComponent<Panel>(); panel && panel->Clips()) {
        box = panel->ClipBox();
    } else if (const Ref<Widget> widget = GetComponent<Widget>(); widget && widget->Size() != Vec2(0)) {
        box = widget->Bounds();
    } else {
        box = ContentBounds(GetNode());
    }
    // With no content the corners are still Box's extreme starting values, so a point at the
    // origin is returned instead, without the margin.
    return box.IsEmpty() ? Box{Vec2(0), Vec2(0)} : Box{box.min - m_margin, box.max + m_margin};
}

void HitArea::Describe(Fields& fields) {
    fields("size", m_size);
    fields("stretch", m_stretch);
    fields("center", m_center);
    fields("margin", m_margin);
    fields("depth", m_depth);
    fields("scrolls", m_scrolls);
}

}  // namespace nv
