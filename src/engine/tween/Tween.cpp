/*
 * Builds the tweens for nodes, widgets, panels, materials and plain values. Each one becomes a
 * TweenTrack whose `begin` runs at the first step, after any delay, and returns the writer that
 * later steps call with an eased share. Drive does this for engine objects, with `at` turning a
 * starting value and a share into the value to set. The subject and channels given to a track
 * decide which other tweens it takes over from, and its owners decide when it dies.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/Blend.h"
#include "engine/tween/TweenTrack.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace nv {
namespace {

// `set` is given the subject and `at(start, share)`, where `start` is what `get` read at the first step.
template <class T, class Get, class Set, class At>
Tween Drive(Ref<T> subject, unsigned channels, float seconds, Get get, Set set, At at) {
    // The address serves to find clashing tracks, while the id tells whether the subject still
    // lives. The writer does not check that itself: it relies on the track being dropped once an
    // owner is gone.
    TweenTrack track{
        .duration = seconds, .subject = &*subject, .channels = channels, .owners = {subject.Id()}};
    // With its node as a second owner, a component's tween is also found by KillTweens for the
    // node.
    if constexpr (std::derived_from<T, Component>) track.owners.push_back(subject->GetNode().Id());
    track.begin = [=]() -> TweenTrack::Writer {
        return [=, start = std::invoke(get, *subject)](float share) {
            std::invoke(set, *subject, at(start, share));
        };
    };
    return TweenTrack::Start(std::move(track));
}

// The end value is fixed when the tween is made, while the start is read at the first step.
template <class V>
auto Towards(V to) {
    return [to](V from, float share) { return Blend(from, to, share); };
}

Tween TweenAxis(Ref<Node> node, int axis, void (Node::*set)(float), float to, float seconds) {
    const auto get = [axis](const Node& subject) { return subject.LocalPosition()[axis]; };
    // Shifting kX by 0, 1 or 2 gives kX, kY or kZ, so tweens of different axes run side by side,
    // while a kPosition tween clashes with each of them.
    return Drive(node, TweenTrack::kX << axis, seconds, get, set, Towards(to));
}

void SetScale(Node& node, Vec3 scale) {
    node.SetLocalScale(scale);
}

// Each swing turns back, give or take a right angle.
auto Shaking(float seconds, float strength, int vibrations) {
    constexpr float kScatter = 90;
    static RandomGenerator random;
    // Half a second at 10 vibrations gives 5 swings. At least 2 are needed for one offset between
    // the two zeros at the ends.
    const int swings = std::max(TruncToInt(float(vibrations) * seconds), 2);
    std::vector<Vec3> offsets{kZero};
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        // The reach shrinks in even steps: with 5 swings the offsets are 1, 0.8, 0.6 and 0.4 times
        // the strength.
        offsets.push_back(AngleAxis(angle, kForward) * kRight * strength * (1 - float(i) / float(swings)));
        angle += 180 + random.Range(-kScatter, kScatter);
    }
    // Makes swings + 1 offsets, so `swing + 1` below is a valid index even for the last swing.
    // They are drawn once, and a looped shake repeats the same path.
    offsets.push_back(kZero);
    return [=](Vec3 start, float share) {
        const float place = share * float(swings);
        // At share 1 with 5 swings, place is 5 and is held to swing 4. The rest is then 1, so
        // Blend gives the closing zero and the value ends exactly at its start.
        const int swing = Clamp(TruncToInt(place), 0, swings - 1);
        return start + Blend(offsets[swing], offsets[swing + 1], place - float(swing));
    };
}

}  // namespace

Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds) {
    return Drive(node, TweenTrack::kPosition, seconds, &Node::LocalPosition, &Node::SetLocalPosition,
                 Towards(to));
}

Tween TweenX(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, 0, &Node::SetLocalX, to, seconds);
}

Tween TweenY(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, 1, &Node::SetLocalY, to, seconds);
}

Tween TweenZ(Ref<Node> node, float to, float seconds) {
    return TweenAxis(node, 2, &Node::SetLocalZ, to, seconds);
}

Tween TweenScale(Ref<Node> node, Vec3 to, float seconds) {
    return Drive(node, TweenTrack::kScale, seconds, &Node::LocalScale, SetScale, Towards(to));
}

Tween TweenScale(Ref<Node> node, float to, float seconds) {
    return TweenScale(node, Vec3(to), seconds);
}

// Blends between two orientations, so a turn from 0 to 270 degrees about one axis goes 90 degrees
// the other way. TweenRotationBy makes the full turn.
Tween TweenRotation(Ref<Node> node, Vec3 toDegrees, float seconds) {
    return Drive(node, TweenTrack::kRotation, seconds, &Node::LocalRotation, &Node::SetLocalRotation,
                 Towards(Euler(toDegrees)));
}

Tween TweenRotationBy(Ref<Node> node, Vec3 degrees, float seconds) {
    // Scales the angles and not the orientation: 720 degrees as one orientation equals no turn at
    // all, but at share 0.25 this gives 180 and so really turns twice.
    const auto at = [degrees](Quat start, float share) { return start * Euler(degrees * share); };
    return Drive(node, TweenTrack::kRotation, seconds, &Node::LocalRotation, &Node::SetLocalRotation, at);
}

Tween TweenSpring(Ref<Node> node, Vec3 to, float strength) {
    constexpr float kDecays = 7;  // by then a thousandth of the way is left
    const auto at = [to](Vec3 from, float share) {
        return Blend(from, to, share == 1 ? 1 : 1 - std::exp(-kDecays * share));
    };
    // The share is time * strength / 7, so the way left is exp(-strength * time). A strength of 14
    // takes half a second. It must be above 0, as it divides.
    return Drive(node, TweenTrack::kPosition, kDecays / strength, &Node::LocalPosition,
                 &Node::SetLocalPosition, at)
        .SetEase(Ease::Linear);
}

Tween TweenWorldPosition(Ref<Node> node, Vec3 to, float seconds) {
    // Shares kPosition with the local tweens, so the one that starts later takes over.
    return Drive(node, TweenTrack::kPosition, seconds, &Node::Position, &Node::SetPosition, Towards(to));
}

Tween ShakePosition(Ref<Node> node, float seconds, float strength, int vibrations) {
    const auto at = Shaking(seconds, strength, vibrations);
    // Each step writes the noted start plus an offset, so the node is held around that start for
    // the whole shake.
    return Drive(node, TweenTrack::kPosition, seconds, &Node::LocalPosition, &Node::SetLocalPosition, at)
        .SetEase(Ease::Linear);
}

Tween ShakeScale(Ref<Node> node, float seconds, float strength, int vibrations) {
    const auto at = Shaking(seconds, strength, vibrations);
    return Drive(node, TweenTrack::kScale, seconds, &Node::LocalScale, SetScale, at).SetEase(Ease::Linear);
}

Tween TweenAlpha(Ref<Widget> widget, float to, float seconds) {
    return Drive(widget, TweenTrack::kAlpha, seconds, &Widget::Alpha, &Widget::SetAlpha, Towards(to));
}

Tween TweenAlpha(Ref<Panel> panel, float to, float seconds) {
    return Drive(panel, TweenTrack::kAlpha, seconds, &Panel::Alpha, &Panel::SetAlpha, Towards(to));
}

Tween TweenAlpha(Ref<Node> node, float to, float seconds) {
    const Ref<Panel> panel = node->GetComponent<Panel>();
    // The choice is made at the call and not at the first step, and so is the adding of a widget.
    return panel ? TweenAlpha(panel, to, seconds)
                 : TweenAlpha(node->GetOrAddComponent<Widget>(), to, seconds);
}

Tween TweenColor(Ref<Widget> widget, Color to, float seconds) {
    // A colour carries its alpha, so this claims both channels and clashes with TweenAlpha on the
    // same widget.
    return Drive(widget, TweenTrack::kColor | TweenTrack::kAlpha, seconds, &Widget::GetColor,
                 &Widget::SetColor, Towards(to));
}

Tween TweenColor(const std::shared_ptr<Material>& material, Color to, float seconds) {
    // A material has no ObjectId to own the track, so a weak pointer stands in: the tween does not
    // keep the material alive and ends through subjectIsGone. KillTweens finds it only after a
    // SetOwner.
    const std::weak_ptr<Material> weak = material;
    const auto begin = [=]() -> TweenTrack::Writer {
        return [=, from = weak.lock()->GetColor()](float share) {
            weak.lock()->SetColor(Blend(from, to, share));
        };
    };
    return TweenTrack::Start({.duration = seconds,
                              .begin = begin,
                              .subjectIsGone = [weak] { return weak.expired(); },
                              .subject = material.get(),
                              .channels = TweenTrack::kColor});
}

Tween TweenValue(float from, float to, float seconds, Callback<float> set) {
    const auto begin = [=]() -> TweenTrack::Writer {
        return [=](float share) { set(Blend(from, to, share)); };
    };
    // Without a subject or channels it clashes with nothing, and without an owner it outlives
    // whatever `set` uses. Call SetOwner with that object to end them together.
    return TweenTrack::Start({.duration = seconds, .begin = begin});
}

Tween TweenPause(float seconds) {
    // With no `begin` there is nothing to write, and the track only uses up time.
    return TweenTrack::Start({.duration = seconds});
}

Tween TweenCall(Action action) {
    // The action takes the place of the completion hook, so another OnComplete on this handle
    // would replace it.
    return TweenPause(0).OnComplete(std::move(action));
}

}  // namespace nv
