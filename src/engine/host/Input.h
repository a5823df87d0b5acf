#pragma once

#include <string>

#include "engine/core/Math.h"

// What the player did in this frame. The mouse is the finger and Escape is the back key.
namespace nv::Input {

// The finger, in screen pixels. A press and its release never fall in the same frame.
struct Finger {
    Vec2 position{};
    Vec2 delta{};  // all the motion of this frame, while down or being released
    bool down = false;
    bool pressed = false;
    bool released = false;
};

enum class Key { Back, Backspace, Enter };

const Finger& Pointer();
bool WasPressed(Key key);

// A window of the host's own over the game (the phone's payment sheet) takes the back key while it is up:
// for everyone else it was not pressed. Holds are counted.
void HoldBack(bool held);
bool WasBackPressedWhileHeld();

const std::string& TypedText();
const std::string& Composition();  // what an input method is still composing

// Gravity as a phone held at 45 degrees feels it: the desktop has no accelerometer.
Vec3 Acceleration();

// Set by a text field while it has the focus, so that the host turns the input method on.
void RequestTextInput(bool wanted);
bool IsTextInputRequested();

// For the host. Events queue up and become visible from the next frame on.
void PushPress(Vec2 position);
void PushMove(Vec2 position);
void PushRelease(Vec2 position);
void PushKey(Key key);
void PushText(std::string text);
void PushComposition(std::string text);

}  // namespace nv::Input
