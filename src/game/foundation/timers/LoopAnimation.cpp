/*
 * Swings a value up and down by the real time between two Update calls and reports it after each
 * step.
 */
#include "game/foundation/timers/LoopAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Time.h"

namespace nv {

void LoopAnimation::SetAni(DelegateAni func, Action loopAfter) {
    SetAni(std::move(func));
    m_delegateLoopAfter = std::move(loopAfter);
}

void LoopAnimation::Play() {
    m_play = true;
    m_rising = true;
    // Restarting the clock here keeps the time spent stopped out of the next step.
    m_time_last = Time::RealExact();
}

void LoopAnimation::Update() {
    if (!m_play) return;
    const double before = std::exchange(m_time_last, Time::RealExact());
    const auto elapsed = static_cast<float>(m_time_last - before);
    if (m_rising) {
        m_time_cur = std::min(m_time_cur + elapsed, m_time_max);
        m_rising = m_time_cur < m_time_max;
    } else {
        m_time_cur = std::max(m_time_cur - elapsed, 0.0f);
        // The clamp above makes this exact comparison with 0 reliable.
        m_rising = m_time_cur == 0;
        if (m_rising) m_delegateLoopAfter();
    }
    m_delegateAni(Value());
}

}  // namespace nv
