#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Time.h"

namespace nv {

class Component;

// Where in a frame the other parts of the engine do their work, in this order.
enum class Phase {
    Physics,  // once for each Time::kPhysicsStep of game time, after the OnPhysicsStep hooks
    Input,    // the frame's input becomes readable
    Pointer,  // and is handed to widgets; then come the OnStart and OnUpdate hooks, and routines
    Tweens,
    Clips,  // then come the OnLateUpdate hooks
    Layout,
    Effects,      // particles, sound: what follows the final transforms
    AfterCamera,  // then come drawing, destruction and a pending change of scene
};

// The frame loop. The host calls Run sixty times a second.
class Frame {
public:
    // `draw` is empty for a frame that nobody sees; the game cannot tell the difference.
    static void Run(float realDelta = Time::kStep, const Action& draw = {});

    // How many of the sixty frames a second are drawn, as evenly spread as can be: 30 draws every other one,
    // 45 three in four. Game time still moves by the fixed step each frame, so the game plays the same at any
    // rate; what changes is only what reaches the screen. 0, or 60 and more, draws every frame (the start).
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // Whether the target rate draws the frame that is running.
    static bool IsDrawn();

    static void SendPause(bool paused);
    static void SendQuit();

    // Destroys every node and routine and releases their memory.
    static void Clear();

private:
    friend class Component;

    static void Enlist(Component& component);
    static void StartNewComponents();
    static void CallHook(void (Component::*hook)());
};

// Adds a function to every frame:  const FrameStep kStep(Phase::Tweens, &AdvanceTweens);
struct FrameStep {
    FrameStep(Phase phase, void (*step)());
};

}  // namespace nv
