#include "game/shell/framework/ViewEffectCtrl.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/shell/framework/ViewGrayBg.h"
#include "game/shell/framework/ViewMask.h"

namespace nv::ViewEffectCtrl {
namespace {

// Every effect runs in real time: a window may open or close while a lesson has stopped the clock.

constexpr float kBeat = 0.2f;
constexpr float kHalfBeat = 0.1f;

// A window with this tag flies in from the gift buttons, and stays high on the screen.
constexpr std::string_view kFlyInTag = "FPG";

// A window that is only a placeholder has no panel.
void SetAlpha(Ref<IView> view, float alpha) {
    if (view && view->mPanel) view->mPanel->SetAlpha(alpha);
}

void FadeTo(Ref<IView> view, float alpha, float seconds) {
    if (view && view->mPanel) TweenAlpha(view->GetPanel(), alpha, seconds).InRealTime();
}

Routine FlyIn(Ref<IView> view, Action act) {
    constexpr Vec3 kFrom{100, 500, 0};
    constexpr Vec3 kTo{-15, 250, 0};
    constexpr Vec3 kTiny{0.01f, 0.01f, 1};
    constexpr Vec3 kOvershoot{1.03f, 1.03f, 1};
    const Ref<Node> panel = view->mPanel->GetNode();
    const Vec3 scale = panel->LocalScale();
    panel->SetLocalPosition(kFrom);
    panel->SetLocalScale(kTiny);
    co_await NextFrame();
    if (!view) co_return;
    view->In();
    TweenPosition(panel, kTo, kBeat).InRealTime();
    TweenScale(panel, scale * kOvershoot, kBeat).InRealTime();
    FadeTo(view, 0.9f, kBeat);
    co_await RealSeconds(kBeat);
    if (!view) co_return;
    act();
    TweenScale(panel, scale, kBeat).InRealTime();
    FadeTo(view, 1, kHalfBeat);
    co_await RealSeconds(kHalfBeat);
}

Routine PopIn(Ref<IView> view, Action act, float duration) {
    constexpr Vec3 kShrunk{0.85f, 0.85f, 1};
    const Ref<Node> node = view->GetNode();
    const Vec3 scale = node->LocalScale();
    node->SetLocalScale(scale * kShrunk);
    co_await NextFrame();
    if (!view) co_return;
    view->In();
    TweenScale(node, scale, duration).InRealTime();
    FadeTo(view, 0.5f, duration);
    co_await NextFrame();
    if (!view) co_return;
    act();
    FadeTo(view, 1, kBeat);
    co_await RealSeconds(kBeat);
}

Routine _A1In(Ref<IView> view, Action act, float duration) {
    ViewMask::LockSecond(duration);
    SetAlpha(view, 0);
    if (view->GetNode().Tag() == kFlyInTag) {
        co_await FlyIn(view, std::move(act));
    } else {
        co_await PopIn(view, std::move(act), duration);
    }
}

// The input stays locked until the view is out, not only while it fades: a faded window takes no taps, and
// one that it covers may have hidden itself until it goes, so a tap in between would reach what lies below.
Routine _A1Out(Ref<IView> view, Action act, float duration) {
    ViewMask::LockSecond(std::max(duration, kBeat));
    FadeTo(view, 0, duration);
    ViewGrayBg::SetState(GrayBGState::Down, 0);
    co_await RealSeconds(kBeat);
    if (!view) co_return;
    view->Out();
    act();
}

Routine _A2In(Ref<IView> view, float duration) {
    ViewMask::LockSecond(duration);
    SetAlpha(view, 0);
    view->GetNode().SetLocalScale(1);
    co_await NextFrame();
    if (!view) co_return;
    view->In();
    FadeTo(view, 1, duration);
    co_await RealSeconds(duration);
}

Routine _A2Out(Ref<IView> view, float duration) {
    ViewMask::LockSecond(duration);
    SetAlpha(view, 1);
    FadeTo(view, 0, duration);
    co_await RealSeconds(duration);
    if (view) view->Out();
}

Routine _A3Out(Ref<IView> view, Vec3 worldPos, float duration) {
    const float flight = 0.85f * duration;
    TweenWorldPosition(view->GetNode(), worldPos, flight).SetEase(Ease::InCubic).InRealTime();
    TweenScale(view->GetNode(), kZero, flight).SetEase(Ease::InCubic).InRealTime();
    co_await _A2Out(view, duration);
}

Routine _APauseIn(Ref<IView> view, float duration) {
    view->In();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        SetAlpha(view, elapsed / duration);
        co_await NextFrame();
    }
    SetAlpha(view, 1);
}

}  // namespace

RoutineHandle Show_TinyA1(Ref<IView> view, Action act, float duration) {
    return view ? StartFreeRoutine(_A1In(view, std::move(act), duration)) : RoutineHandle();
}

RoutineHandle Close_TinyA1(Ref<IView> view, Action act, float duration) {
    return view ? StartFreeRoutine(_A1Out(view, std::move(act), duration)) : RoutineHandle();
}

RoutineHandle Show_TinyA2(Ref<IView> view, float duration) {
    return view ? StartFreeRoutine(_A2In(view, duration)) : RoutineHandle();
}

RoutineHandle Close_TinyA2(Ref<IView> view, float duration) {
    return view ? StartFreeRoutine(_A2Out(view, duration)) : RoutineHandle();
}

RoutineHandle Close_TinyA3(Ref<IView> view, Vec3 worldPos, float duration) {
    return view ? StartFreeRoutine(_A3Out(view, worldPos, duration)) : RoutineHandle();
}

void Show_TinyPause(Ref<IView> view, float duration) {
    if (view) StartFreeRoutine(_APauseIn(view, duration));
}

void Close_TinyPause(Ref<IView> view) {
    if (view) view->Out();
}

}  // namespace nv::ViewEffectCtrl
