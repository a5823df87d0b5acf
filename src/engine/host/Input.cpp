/*
 * Queues what the host pushes and hands it out frame by frame. TakeFrameEvents clears the last
 * frame's presses, key and text, then applies queued events until one ends the frame; the rest
 * wait for later frames. The getters read the resulting state, which stays the same until that
 * step runs again.
 */
#include "engine/host/Input.h"

#include <deque>
#include <optional>

#include "engine/scene/Frame.h"

namespace nv::Input {
namespace {

// The kind tells which of the other fields counts; the rest keep their defaults.
struct RawEvent {
    enum class Kind { Press, Move, Release, Key, Text, Composition } kind;
    Vec2 position{};
    Key key{};
    std::string text;
};
using Kind = RawEvent::Kind;

std::deque<RawEvent> queue;
Finger finger;
std::optional<Key> pressedKey;
int backHolders = 0;
std::string typedText;
std::string composition;
bool textInputRequested = false;

void MoveTo(Vec2 position) {
    // Motion adds up only while the finger is down, so the jump to a new press is no drag. Moves
    // from x 10 to 14 and on to 20 give a delta of 10.
    if (finger.down) finger.delta += position - finger.position;
    finger.position = position;
}

// Returns whether the frame has room for more. A press, a release or a key ends it, so that no
// two of them merge and their order is kept.
bool Apply(const RawEvent& event) {
    switch (event.kind) {
        case Kind::Move: MoveTo(event.position); return true;
        case Kind::Composition: composition = event.text; return true;
        case Kind::Text:
            typedText += event.text;
            // Text that arrives ends the composition, which otherwise lasts from frame to frame.
            composition.clear();
            return false;
        case Kind::Key: pressedKey = event.key; return false;
        case Kind::Press:
            MoveTo(event.position);
            // A second press without a release between them is not reported as new.
            finger.pressed = !finger.down;
            finger.down = true;
            return false;
        case Kind::Release:
            // Moved before down is cleared, so that the last stretch still counts in delta.
            MoveTo(event.position);
            finger.released = finger.down;
            finger.down = false;
            return false;
    }
    return true;
}

void TakeFrameEvents() {
    finger = {.position = finger.position, .down = finger.down};
    pressedKey.reset();
    typedText.clear();
    // The event that ends the frame is removed too. Move, press, move, release take two frames:
    // the first ends with the press, the second with the release.
    for (bool room = true; room && !queue.empty(); queue.pop_front()) room = Apply(queue.front());
}

const FrameStep kStep(Phase::Input, &TakeFrameEvents);

}  // namespace

const Finger& Pointer() {
    return finger;
}
bool WasPressed(Key key) {
    return pressedKey == key && !(key == Key::Back && backHolders > 0);
}
void HoldBack(bool held) {
    // Each true needs its own false later, or Back stays hidden from WasPressed.
    backHolders += held ? 1 : -1;
}
bool WasBackPressedWhileHeld() {
    return pressedKey == Key::Back && backHolders > 0;
}
const std::string& TypedText() {
    return typedText;
}
const std::string& Composition() {
    return composition;
}
Vec3 Acceleration() {
    return {0, -0.7f, -0.7f};
}
void RequestTextInput(bool wanted) {
    textInputRequested = wanted;
}
bool IsTextInputRequested() {
    return textInputRequested;
}
void PushPress(Vec2 position) {
    queue.push_back({Kind::Press, position});
}
void PushMove(Vec2 position) {
    queue.push_back({Kind::Move, position});
}
void PushRelease(Vec2 position) {
    queue.push_back({Kind::Release, position});
}
void PushKey(Key key) {
    queue.push_back({.kind = Kind::Key, .key = key});
}
void PushText(std::string text) {
    queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}
void PushComposition(std::string text) {
    queue.push_back({.kind = Kind::Composition, .text = std::move(text)});
}

}  // namespace nv::Input
