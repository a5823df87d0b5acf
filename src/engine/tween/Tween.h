#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace nv {

class Material;
class Node;
class Panel;
class Widget;
struct TweenTrack;

enum class LoopMode { Restart, PingPong };

// A handle on a value that moves over game time, from wherever it is at the first step, to land exactly
// on its end. A tween runs without its handle, also while its target is hidden, and dies with the target.
// One that starts later on the same property takes over; the earlier one still completes on time.
// A routine can co_await it.
//
//   TweenScale(icon, 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopMode::PingPong);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;  // one that is done
    explicit Tween(std::weak_ptr<TweenTrack> track) : m_track(std::move(track)) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless set
    Tween SetDelay(float seconds) const;
    // `count` passes in all. A sequence always restarts.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween InRealTime() const;
    // Dies with this object too, and answers to KillTweens for it.
    Tween SetOwner(Ref<Object> owner) const;
    // Not called for a tween that is killed or loses its target.
    Tween OnComplete(Action action) const;

    void Pause() const;
    void Resume() const;
    void Kill() const;  // leaves the value where it is

    bool IsDone() const;
    bool IsPlaying() const;  // neither done nor paused

private:
    friend Tween TweenSequence(std::initializer_list<Tween> steps);

    std::weak_ptr<TweenTrack> m_track;
};

// Relative to the parent.
Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenX(Ref<Node> node, float to, float seconds);
Tween TweenY(Ref<Node> node, float to, float seconds);
Tween TweenZ(Ref<Node> node, float to, float seconds);
Tween TweenScale(Ref<Node> node, Vec3 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenRotation(Ref<Node> node, Vec3 toDegrees, float seconds);  // the shorter way round
Tween TweenRotationBy(Ref<Node> node, Vec3 degrees, float seconds);  // any number of turns

// Closes in on `to` as a spring does: fast at first, and the sooner the stronger it is.
Tween TweenSpring(Ref<Node> node, Vec3 to, float strength);

Tween TweenWorldPosition(Ref<Node> node, Vec3 to, float seconds);

// Swings to and fro `vibrations` times a second, ever less, and ends where it began.
Tween ShakePosition(Ref<Node> node, float seconds, float strength, int vibrations = 10);
Tween ShakeScale(Ref<Node> node, float seconds, float strength, int vibrations = 10);

Tween TweenAlpha(Ref<Widget> widget, float to, float seconds);
Tween TweenAlpha(Ref<Panel> panel, float to, float seconds);
// The node's panel, else its widget; a node with neither gets an empty widget.
Tween TweenAlpha(Ref<Node> node, float to, float seconds);
Tween TweenColor(Ref<Widget> widget, Color to, float seconds);
Tween TweenColor(const std::shared_ptr<Material>& material, Color to, float seconds);

Tween TweenValue(float from, float to, float seconds, Callback<float> set);

// Plays new tweens one after another, and ends with the first target that dies. Their handles are spent.
Tween TweenSequence(std::initializer_list<Tween> steps);
Tween TweenPause(float seconds);
Tween TweenCall(Action action);

// For a node these cover its components' tweens too.
void KillTweens(Ref<Object> target);
bool IsTweening(Ref<Object> target);

}  // namespace nv
