#pragma once

#include "engine/scene/Component.h"

namespace nv {

// A component that also derives from this hears, while enabled, what the finger does to its node.
// The node needs a HitArea or a 3D collider. Whoever heard a press also hears its drags and its release,
// wherever the finger goes and even if disabled meanwhile, so that nothing stays held down.
class PointerListener {
public:
    // On release, Pointer::ReleasedOver tells where the finger was lifted.
    virtual void OnPress(bool /*pressed*/) {}
    // After the release, if it was over this node and the finger has not travelled far.
    virtual void OnClick() {}
    // After the second OnClick.
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    // Once in a frame in which the finger moved, in pixels of a 720 x 1280 phone, y up.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

protected:
    ~PointerListener() = default;
};

// The same notifications as events, for code on other nodes.
class PointerEvents : public Component, public PointerListener {
public:
    Event<bool> onPress;
    Event<> onClick;
    Event<> onDoubleClick;
    Event<> onDragStart;
    Event<Vec2> onDrag;
    Event<> onDragEnd;

private:
    void OnPress(bool pressed) override { onPress(pressed); }
    void OnClick() override { onClick(); }
    void OnDoubleClick() override { onDoubleClick(); }
    void OnDragStart() override { onDragStart(); }
    void OnDrag(Vec2 delta) override { onDrag(delta); }
    void OnDragEnd() override { onDragEnd(); }
};

}  // namespace nv
