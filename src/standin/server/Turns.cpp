#include "standin/server/Turns.h"

namespace nv::standin {

Turns::Turn Turns::Take(const std::string& place) {
    std::unique_lock lock(m_mutex);
    if (!m_isHeld) {
        m_isHeld = true;
        return Turn(*this);
    }
    Waiter waiter;
    std::deque<Waiter*>& ofPlace = m_waiting[place];
    if (ofPlace.empty()) m_places.push_back(place);
    ofPlace.push_back(&waiter);
    waiter.woken.wait(lock, [&waiter] { return waiter.isUp; });
    return Turn(*this);
}

// The lock goes to the first waiter of the next place, which then waits again at the end if more of its own
// wait; it is free only when no one waits.
void Turns::Pass() {
    const std::scoped_lock lock(m_mutex);
    if (m_places.empty()) {
        m_isHeld = false;
        return;
    }
    const std::string place = std::move(m_places.front());
    m_places.pop_front();
    const auto found = m_waiting.find(place);
    Waiter* next = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) {
        m_waiting.erase(found);
    } else {
        m_places.push_back(place);
    }
    next->isUp = true;
    next->woken.notify_one();
}

}  // namespace nv::standin
