#pragma once

#include "engine/scene/Component.h"

namespace nv {

class Widget;

// Whether the gauges move: a fish is on, and no lesson holds it.
bool AreGaugesLive();

// The pacing that the lessons of the strength bar and of the line gauge share. A lesson comments on what the
// player does, lets the comment stand for two seconds, and keeps quiet for one more.
class GaugeLesson {
public:
    void Begin();

    // Each is for calling once a frame.
    bool HasCommentEnded();
    bool HasPressSettled(bool isPressing);  // in the second frame of a press
    // The frames since the last settled press in which the player left a hurt fish alone; 0 in any other.
    int CountIdleFrame();

    void ForgetPress() { pressTimer = 0; }
    // Fades the bubble out, and listens again a second later. The lesson's owner must host it.
    Routine KeepQuiet(Ref<Widget> bubble);

    bool newTutUpdate = false;  // it may comment

private:
    static constexpr float timer_original = 2;

    float timer = timer_original;
    float pressTimer = 0;
    int _stopNum = 0;
};

}  // namespace nv
