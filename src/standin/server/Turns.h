#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace nv::standin {

// The server's one lock, which every request holds while it is answered, taken in turns by place: of the
// places whose requests wait, each in its turn gives the lock to the first of its own that came. So a crowd
// of one place, however many requests it has waiting, keeps another place's request waiting for one of its
// own at most, and a place of many requests has the lock only as often as each other place that asks.
class Turns {
public:
    // Held until it goes; then the next in turn takes it.
    class Turn {
    public:
        explicit Turn(Turns& turns) : m_turns(&turns) {}
        Turn(Turn&& other) noexcept : m_turns(std::exchange(other.m_turns, nullptr)) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (m_turns) m_turns->Pass();
        }

    private:
        Turns* m_turns;
    };

    // Waits for the turn of `place`, and then for the requests of that place that came before.
    [[nodiscard]] Turn Take(const std::string& place);

private:
    struct Waiter {
        std::condition_variable woken;
        bool isUp = false;
    };

    void Pass();

    std::mutex m_mutex;
    bool m_isHeld = false;
    std::map<std::string, std::deque<Waiter*>> m_waiting;  // of each place, in the order they came
    std::deque<std::string> m_places;                      // those that wait, the next first
};

}  // namespace nv::standin
