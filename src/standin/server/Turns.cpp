#include "standin/server/Turns.h"

#include <iterator>

namespace nv::standin {

Turns::Turn Turns::Take(const std::string& place) {
    std::unique_lock lock(m_mutex);
    if (!m_isHeld) {
        m_isHeld = true;
        const RecentUse::Clock::time_point now = RecentUse::Clock::now();
        m_used.Began(place, now);
        return Turn(*this, place, now);
    }
    Waiter waiter;
    std::deque<Waiter*>& ofPlace = m_waiting[place];
    if (ofPlace.empty()) m_places.push_back(place);
    ofPlace.push_back(&waiter);
    waiter.woken.wait(lock, [&waiter] { return waiter.isUp; });
    return Turn(*this, place, waiter.began);
}

// The lock goes to the first waiter of the place that has fewest waiting (of those alike, the one that has
// held it least of late), which then waits again, in the order the places came, if more of its own wait; it
// is free only when no one waits.
void Turns::Pass(const std::string& held, RecentUse::Clock::time_point began) {
    const std::scoped_lock lock(m_mutex);
    const RecentUse::Clock::time_point now = RecentUse::Clock::now();
    m_used.Ended(held, began, now);
    if (m_places.empty()) {
        m_isHeld = false;
        return;
    }
    auto next = m_places.begin();
    double least = m_used.Of(*next, now);
    size_t asks = m_waiting.at(*next).size();
    for (auto place = std::next(next); place != m_places.end(); ++place) {
        const double used = m_used.Of(*place, now);
        const size_t itsAsks = m_waiting.at(*place).size();
        if (RecentUse::GoesBefore(itsAsks, used, asks, least)) {
            least = used;
            asks = itsAsks;
            next = place;
        }
    }
    const std::string place = std::move(*next);
    m_places.erase(next);
    const auto found = m_waiting.find(place);
    Waiter* waiter = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) {
        m_waiting.erase(found);
    } else {
        m_places.push_back(place);
    }
    m_used.Began(place, now);
    waiter->began = now;
    waiter->isUp = true;
    waiter->woken.notify_one();
}

}  // namespace nv::standin
