/*
 * Runs a callback on one thread that sleeps until the next due time. Change and Stop alter the
 * schedule under the mutex and wake that thread, which then reads it afresh.
 */
#include "engine/core/PoolTimer.h"

#include "engine/core/Threads.h"

namespace nv {

PoolTimer::PoolTimer(std::function<void()> tick, Duration due, Duration period, std::string_view name)
    : m_tick(std::move(tick)), m_next(std::chrono::steady_clock::now() + due), m_period(period) {
    m_thread = Threads::Start(name, [this] { Run(); });
}

PoolTimer::~PoolTimer() {
    Stop();
    if (m_thread.joinable()) m_thread.join();
}

void PoolTimer::Change(Duration due, Duration period) {
    const std::lock_guard lock(m_mutex);
    m_next = std::chrono::steady_clock::now() + due;
    m_period = period;
    m_changed.notify_all();
}

void PoolTimer::Stop() {
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

void PoolTimer::Run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopped) {
        const auto next = m_next;
        // True means stopped or rescheduled, so the loop starts over without a tick.
        if (m_changed.wait_until(lock, next, [&] { return m_stopped || m_next != next; })) continue;
        // Set before the tick, so that a Change made during it is not overwritten.
        m_next = std::chrono::steady_clock::now() + m_period;
        // Unlocked, so that a tick may itself call Change or Stop.
        lock.unlock();
        // A thread that a tick needed did not start: the game is ending, and has said why.
        try {
            m_tick();
        } catch (const Threads::NotStarted&) {
        }
        lock.lock();
    }
}

}  // namespace nv
