/*
 * Moves a progress between hidden and shown by real time, and tells its callback the progress and
 * the phase. Begin opens a transition, Update carries it on, and Settle pins it at one end.
 */
#include "game/foundation/timers/TimeAnimation.h"

#include <utility>

#include "engine/scene/Time.h"

namespace nv {

void TimeAnimation::Show(bool b) {
    if (b == m_show) return;
    // A reversal first closes the running transition, so its Begin phase is followed by the
    // matching End. The progress reported is the point of reversal, not 0 or 1.
    if (!m_stable) m_delegateAni(Progress(), b ? Ani::EndHide : Ani::EndShow);
    Begin(b);
}

void TimeAnimation::ShowJust() {
    Settle(true);
    m_delegateAni(0, Ani::BeginShow);
    m_delegateAni(1, Ani::EndShow);
}

void TimeAnimation::HideJust() {
    Settle(false);
    m_delegateAni(1, Ani::BeginHide);
    m_delegateAni(0, Ani::EndHide);
}

void TimeAnimation::ForcedShow() {
    m_time_cur = 0;
    Begin(true);
}

void TimeAnimation::Update() {
    if (m_stable) return;
    const double before = std::exchange(m_time_last, Time::RealExact());
    const auto elapsed = static_cast<float>(m_time_last - before);
    m_time_cur += m_show ? elapsed : -elapsed;
    if (m_show ? m_time_cur > m_time_max : m_time_cur < 0) {
        Settle(m_show);
        m_delegateAni(m_show ? 1 : 0, m_show ? Ani::EndShow : Ani::EndHide);
    } else {
        m_delegateAni(Progress(), Ani::Moving);
    }
}

void TimeAnimation::Begin(bool show) {
    m_show = show;
    m_stable = false;
    m_time_last = Time::RealExact();
    m_delegateAni(Progress(), show ? Ani::BeginShow : Ani::BeginHide);
}

void TimeAnimation::Settle(bool show) {
    m_show = show;
    m_stable = true;
    m_time_cur = show ? m_time_max : 0;
}

}  // namespace nv
