/*
 * Takes the value from the pointer's current position on press, drag and release alike, and raises
 * onRelease after the last value is set.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/HitArea.h"
#include "engine/ui/Pointer.h"

namespace nv {

NV_COMPONENT(Slider);

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    GetNode().GetOrAddComponent<HitArea>()->SetScrolls(false);
}

void Slider::OnPress(bool pressed) {
    SetValue(ValueAt(Pointer::Position()));
    if (!pressed) onRelease();
}

void Slider::OnDrag(Vec2) {
    SetValue(ValueAt(Pointer::Position()));
}

}  // namespace nv
