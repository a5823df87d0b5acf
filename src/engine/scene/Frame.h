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
