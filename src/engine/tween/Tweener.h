#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Blend.h"
#include "engine/tween/Ease.h"

namespace nv {

// A tween that a template sets up between two fixed values. It plays while it is enabled and active,
// and disables itself at the end of a single run. A routine can co_await it.
class Tweener : public Component {
public:
    enum class Play { Once, Loop, PingPong };

    // Both go on from where it stands.
    void PlayForward() { Head(1); }
    void PlayReverse() { Head(-1); }
    // Goes to the start of the present direction and shows it, without playing.
    void ResetToBeginning();
    // Plays forward from the first value, delay included.
    void Restart();

    float Progress() const { return m_progress; }  // 0 at `from`, 1 at `to`
    bool IsDone() const { return !IsActiveAndEnabled(); }

    void Describe(Fields& fields) override;

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    Play play = Play::Once;
    bool realTime = false;

    Event<> onFinished;

protected:
    virtual void Show(float share) = 0;

    void OnStart() override { Show(Eased(ease, m_progress)); }
    void OnUpdate() override;

private:
    void Head(float direction);

    float m_progress = 0;
    float m_direction = 1;
    float m_waited = 0;
};

template <class T>
class TweenerOf : public Tweener {
public:
    void Describe(Fields& fields) override {
        Tweener::Describe(fields);
        fields("from", from);
        fields("to", to);
    }

    T from;
    T to;

protected:
    explicit TweenerOf(T usual) : from(usual), to(usual) {}
    T At(float share) const { return Blend(from, to, share); }
};

class PositionTweener : public TweenerOf<Vec3> {
public:
    PositionTweener() : TweenerOf(kZero) {}

private:
    void Show(float share) override { GetNode().SetLocalPosition(At(share)); }
};

class ScaleTweener : public TweenerOf<Vec3> {
public:
    ScaleTweener() : TweenerOf(kOne) {}

private:
    void Show(float share) override { GetNode().SetLocalScale(At(share)); }
};

// In degrees, so "0 0 0" to "0 0 -360" is a whole turn clockwise.
class RotationTweener : public TweenerOf<Vec3> {
public:
    RotationTweener() : TweenerOf(kZero) {}

private:
    void Show(float share) override { GetNode().SetLocalEuler(At(share)); }
};

// Fades the node's panel, else its widget; a node with neither gets an empty widget.
class AlphaTweener : public TweenerOf<float> {
public:
    AlphaTweener() : TweenerOf(1) {}

private:
    void Show(float share) override;
};

class ColorTweener : public TweenerOf<Color> {
public:
    ColorTweener() : TweenerOf(kWhite) {}

private:
    void Show(float share) override;
};

}  // namespace nv
