// A timer that calls back on a thread of its own: at once or after a delay, then at a period, until it is
// stopped. Ticks never overlap, since one thread runs them all; a change of period takes effect at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

namespace nv {

class PoolTimer {
public:
    using Duration = std::chrono::milliseconds;

    // `name` is what the log calls its thread, where the user's limit of tasks leaves no room for it: the
    // game cannot do without its timers, and ends (Threads::Start).
    PoolTimer(std::function<void()> tick, Duration due, Duration period, std::string_view name = "a timer");
    ~PoolTimer();  // stops it, and waits for a tick that is running
    PoolTimer(const PoolTimer&) = delete;
    PoolTimer& operator=(const PoolTimer&) = delete;

    // The next tick comes after `due`, the later ones every `period`.
    void Change(Duration due, Duration period);
    void Stop();

private:
    void Run();

    std::function<void()> m_tick;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::chrono::steady_clock::time_point m_next;
    Duration m_period;
    bool m_stopped = false;
    std::thread m_thread;
};

}  // namespace nv
