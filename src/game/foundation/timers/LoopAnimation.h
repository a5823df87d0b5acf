#pragma once

#include "engine/core/Callback.h"

namespace nv {

// A value that runs from 0 to 1 and back, each way in Max seconds of real time. Its owner calls Update
// once a frame.
class LoopAnimation {
public:
    using DelegateAni = Callback<float>;

    explicit LoopAnimation(float max, DelegateAni func = {})
        : m_time_max(max), m_delegateAni(std::move(func)) {}
    static LoopAnimation Empty() { return LoopAnimation(1); }

    float Value() const { return m_time_cur / m_time_max; }
    float Max() const { return m_time_max; }
    void SetMax(float seconds) { m_time_max = seconds; }
    bool IsPlay() const { return m_play; }

    void SetAni(DelegateAni func) { m_delegateAni = std::move(func); }
    // `loopAfter` runs each time the value is back at 0.
    void SetAni(DelegateAni func, Action loopAfter);

    // Rises from wherever it was stopped.
    void Play();
    void Stop() { m_play = false; }
    void Reset() { m_time_cur = 0; }
    void Update();

private:
    bool m_play = false;
    bool m_rising = true;
    float m_time_cur = 0;
    float m_time_max;
    double m_time_last = 0;
    DelegateAni m_delegateAni;
    Action m_delegateLoopAfter;
};

}  // namespace nv
