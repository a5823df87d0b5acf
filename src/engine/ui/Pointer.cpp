/*
 * Turns the finger's state into notifications, once a frame. Press finds the node and gathers its
 * listeners, Move adds up the travel and starts the drag, and Release ends it and decides about a
 * click. All of them work on the one touch record, which Press starts afresh and Release empties.
 */
#include "engine/ui/Pointer.h"

#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"

namespace nv::Pointer {
namespace {

// In phone pixels.
constexpr float kDragThreshold = 10;
// Wider than the drag threshold, so a travel of 25 is a drag and can still end in a click, unless
// it scrolled a list.
constexpr float kClickSlack = 40;

constexpr double kDoubleClickSeconds = 0.35;

struct Touch {
    Ref<Node> pressed = {};
    std::vector<Ref<Component>> listeners = {};
    Ref<Node> releasedOver = {};
    Ref<ScrollView> scrollView = {};
    Vec2 travel{0, 0};
    bool dragging = false;
    bool scrolling = false;
};

Touch touch;
Ref<Node> lastClicked;
double lastClickTime = 0;

std::vector<Ref<Component>> ListenersOn(const Node& node) {
    std::vector<Ref<Component>> listeners;
    for (Component* component : node.ComponentSpan()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<PointerListener*>(component))
            listeners.emplace_back(component);
    }
    return listeners;
}

template <class... Args>
void Notify(void (PointerListener::*notification)(Args...), Args... args) {
    for (const Ref<Component>& component : touch.listeners) {
        if (auto* listener = dynamic_cast<PointerListener*>(component.Get())) {
            Guard(component.Get(), [&] { (listener->*notification)(args...); });
        }
    }
}

Ref<ScrollView> ScrollViewDraggedBy(const Node& node) {
    const Ref<HitArea> area = node.GetComponent<HitArea>();
    return area && area->Scrolls() ? node.GetComponentInParents<ScrollView>() : nullptr;
}

void Press(Vec2 position) {
    // Without a node under the finger, Move and Release still run but find no listeners.
    touch = {.pressed = HitTest(position)};
    if (!touch.pressed) return;
    touch.listeners = ListenersOn(*touch.pressed);
    touch.scrollView = ScrollViewDraggedBy(*touch.pressed);
    if (touch.scrollView) touch.scrollView->Hold();
    Notify(&PointerListener::OnPress, true);
}

void Move(Vec2 pixels) {
    Vec2 delta = pixels * Screen::PhonePixelsPerPixel();
    touch.travel += delta;
    if (!touch.dragging) {
        if (glm::length(touch.travel) < kDragThreshold) return;
        touch.dragging = true;
        // The first drag hands over the whole travel so far, so nothing is lost to the threshold.
        // With moves of 4 pixels, the third starts the drag and reports 12.
        delta = touch.travel;
        Notify(&PointerListener::OnDragStart);
    }
    Notify(&PointerListener::OnDrag, delta);
    // Asked after the listeners have run, since one of them may have disabled the view.
    if (touch.scrollView && touch.scrollView->IsActiveAndEnabled()) {
        touch.scrolling = true;
        // Back to screen pixels, as the view converts both points itself.
        touch.scrollView->Drag(Position() - delta / Screen::PhonePixelsPerPixel(), Position());
    }
}

void Click() {
    const bool second =
        lastClicked == touch.pressed && Time::RealExact() - lastClickTime < kDoubleClickSeconds;
    // Forgetting the node after a double click makes a third click start a new pair: clicks at 0,
    // 0.2 and 0.4 s give one double click, at 0.2 s.
    lastClicked = second ? nullptr : touch.pressed;
    lastClickTime = Time::RealExact();
    // Gathered again, because a listener that was disabled since the press must hear its release
    // but not a click.
    touch.listeners = ListenersOn(*touch.pressed);
    Notify(&PointerListener::OnClick);
    if (second) Notify(&PointerListener::OnDoubleClick);
}

void Release(Vec2 position) {
    if (!touch.scrolling) touch.releasedOver = HitTest(position);
    if (touch.scrollView) touch.scrollView->LetGo();
    if (touch.dragging) Notify(&PointerListener::OnDragEnd);
    Notify(&PointerListener::OnPress, false);
    if (touch.pressed && touch.releasedOver == touch.pressed && glm::length(touch.travel) <= kClickSlack)
        Click();
    // Comes last, so that Pressed and ReleasedOver still answer inside the listeners.
    touch = {};
}

void Dispatch() {
    const Input::Finger finger = Input::Pointer();
    // The press belongs where the finger was before this frame's movement, which Move then
    // reports. A quick tap can run all three steps in one frame.
    if (finger.pressed) Press(finger.position - finger.delta);
    if (finger.delta != Vec2(0) && (finger.down || finger.released)) Move(finger.delta);
    if (finger.released) Release(finger.position);
}

const FrameStep kStep(Phase::Pointer, &Dispatch);

}  // namespace

Vec2 Position() {
    return Input::Pointer().position;
}

Ref<Node> Pressed() {
    return touch.pressed;
}

Ref<Node> ReleasedOver() {
    return touch.releasedOver;
}

bool IsDragging() {
    return touch.dragging;
}

bool IsScrolling() {
    return touch.scrolling;
}

}  // namespace nv::Pointer
