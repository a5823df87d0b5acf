/*
 * Adds up the real time between updates and hands its share of the period to a callback.
 */
#include "game/presentation/animations/RepeatAnimation.h"

#include "engine/scene/Time.h"

namespace nv {

void RepeatAnimation::SetAni(DelegateAni func, Action resetAfter) {
    m_delegateAni = std::move(func);
    m_delegateResetAfter = std::move(resetAfter);
}

void RepeatAnimation::Play() {
    m_play = true;
    // Restarting the clock here keeps the time spent stopped out of the phase, which continues
    // from where it was.
    m_time_last = Time::RealExact();
}

void RepeatAnimation::Reset() {
    m_time_cur = 0;
    m_time_last = Time::RealExact();
}

void RepeatAnimation::Update() {
    if (!m_play) return;
    m_time_cur += static_cast<float>(Time::RealExact() - m_time_last);
    m_time_last = Time::RealExact();
    if (m_time_cur >= m_time_max) {
        // The excess is dropped, so the callback below gets exactly 0.
        m_time_cur = 0;
        m_delegateResetAfter();
    }
    m_delegateAni(m_time_cur / m_time_max);
}

}  // namespace nv
