#pragma once

#include "engine/core/Callback.h"

namespace nv {

// A phase that runs from 0 to 1 over and over, in real time. Its owner calls Update once a frame.
class RepeatAnimation {
public:
    using DelegateAni = Callback<float>;

    explicit RepeatAnimation(float max, DelegateAni func = {})
        : m_time_max(max), m_delegateAni(std::move(func)) {}
    static RepeatAnimation Empty() { return RepeatAnimation(1); }

    void SetAni(DelegateAni func) { m_delegateAni = std::move(func); }
    // `resetAfter` runs each time the phase starts over.
    void SetAni(DelegateAni func, Action resetAfter);

    void Play();
    void Stop() { m_play = false; }
    void Reset();
    void Update();

private:
    bool m_play = false;
    float m_time_cur = 0;
    float m_time_max;
    double m_time_last = 0;
    DelegateAni m_delegateAni;
    Action m_delegateResetAfter;
};

}  // namespace nv
