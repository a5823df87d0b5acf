#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "standin/server/RecentUse.h"

namespace nv::standin {

// The server's one lock, which every request holds while it is answered, taken in turns by place: of the
// places whose requests wait, the one with fewest waiting, and of those alike the one that has held the lock
// least of late (RecentUse) less the time that its first request has waited, gives it to the first of its own
// that came. So a crowd, of one place or of many, however many requests it has waiting, keeps a place that
// asks for little waiting for the request that holds the lock as it comes, not for one of each of the crowd's
// places; a place that asks for little but has held the lock more of late than each place of a crowd waits
// at most as long as it held it more; the places of a crowd take their turns among themselves; and no
// request waits while others go before it for more than kLongestWait, but for those that waited longer.
class Turns {
public:
    // The longest that a place's first request waits while others go before it: then it goes first, and of
    // several such places the one whose first request has waited longest. So a place whose requests are
    // more than each of a crowd's places has waiting (two beside many of one each), which would otherwise
    // wait for as long as the crowd comes, waits about this long. Longer than a request that a crowd keeps
    // waiting for a turn or two, so that the rule seldom speaks for a crowd's own.
    static constexpr std::chrono::seconds kLongestWait{1};

    // Held until it goes; then the next in turn takes it.
    class Turn {
    public:
        Turn(Turns& turns, std::string place, RecentUse::Clock::time_point began)
            : m_turns(&turns), m_place(std::move(place)), m_began(began) {}
        Turn(Turn&& other) noexcept
            : m_turns(std::exchange(other.m_turns, nullptr)),
              m_place(std::move(other.m_place)),
              m_began(other.m_began) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (m_turns) m_turns->Pass(m_place, m_began);
        }

    private:
        Turns* m_turns;
        std::string m_place;
        RecentUse::Clock::time_point m_began;
    };

    // Waits for the turn of `place`, and then for the requests of that place that came before.
    [[nodiscard]] Turn Take(const std::string& place);

private:
    struct Waiter {
        std::condition_variable woken;
        RecentUse::Clock::time_point came;  // when it began to wait
        bool isUp = false;
        RecentUse::Clock::time_point began;  // its turn
    };

    void Pass(const std::string& place, RecentUse::Clock::time_point began);

    std::mutex m_mutex;
    bool m_isHeld = false;
    std::map<std::string, std::deque<Waiter*>> m_waiting;  // of each place, in the order they came
    std::deque<std::string> m_places;                      // those that wait, in the order they came
    RecentUse m_used;                                      // of the lock, by place
};

}  // namespace nv::standin
