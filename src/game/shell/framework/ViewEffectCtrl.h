#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "game/shell/framework/IView.h"

// The animations with which windows open and close. Each calls the window's In or Out at the right
// moment, runs on when the window is hidden, and ends quietly when it is destroyed.
namespace nv::ViewEffectCtrl {

// The usual pop-in: In after a frame, `act` a frame later.
RoutineHandle Show_TinyA1(Ref<IView> view, Action act = {}, float duration = 0.2f);
// The usual fade-out: Out and then `act` after 0.2 s, whatever the duration.
RoutineHandle Close_TinyA1(Ref<IView> view, Action act = {}, float duration = 0.1f);

// A plain fade.
RoutineHandle Show_TinyA2(Ref<IView> view, float duration = 0.15f);
RoutineHandle Close_TinyA2(Ref<IView> view, float duration = 0.15f);

// Shrinks away to a point. It leaves the scale at zero, which only Show_TinyA2 puts right.
RoutineHandle Close_TinyA3(Ref<IView> view, Vec3 worldPos, float duration = 0.1f);

// For when game time stands still: a fade in real time, and a close without any.
void Show_TinyPause(Ref<IView> view, float duration = 0.15f);
void Close_TinyPause(Ref<IView> view);

}  // namespace nv::ViewEffectCtrl
