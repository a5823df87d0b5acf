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
    Waiter waiter{.came = RecentUse::Clock::now()};
    std::deque<Waiter*>& ofPlace = m_waiting[place];
    if (ofPlace.empty()) m_places.push_back(place);
    ofPlace.push_back(&waiter);
    waiter.woken.wait(lock, [&waiter] { return waiter.isUp; });
    return Turn(*this, place, waiter.began);
}

// The lock goes to the first waiter of the place that has fewest waiting (of those alike, the one that has
// held it least of late, less the time that its first waiter has waited), but to that of the place whose
// first waiter has waited longest once it has waited kLongestWait; that place then waits again, in the order
// the places came, if more of its own wait. It is free only when no one waits.
void Turns::Pass(const std::string& held, RecentUse::Clock::time_point began) {
    const std::scoped_lock lock(m_mutex);
    const RecentUse::Clock::time_point now = RecentUse::Clock::now();
    m_used.Ended(held, began, now);
    if (m_places.empty()) {
        m_isHeld = false;
        return;
    }
    // Of late, a place whose requests cost more than a crowd's (the machine's players, who order where the
    // table must make room) has held the lock more than each of a crowd of many places that ask their share,
    // and the crowd's places that come anew with one request each would go before it as long as they come.
    // The time that its first request has waited counts against what it held: it waits at most for as long
    // as it held the lock more than they.
    const auto heldLessWaited = [this, now](const std::string& place) {
        const Waiter& first = *m_waiting.at(place).front();
        return m_used.Of(place, now) - std::chrono::duration<double>(now - first.came).count();
    };
    // Of those whose first request has waited its longest, the one that has waited longest goes first.
    auto longest = m_places.begin();
    for (auto place = std::next(longest); place != m_places.end(); ++place) {
        if (m_waiting.at(*place).front()->came < m_waiting.at(*longest).front()->came) longest = place;
    }
    const bool isOverdue = now - m_waiting.at(*longest).front()->came >= kLongestWait;
    auto next = isOverdue ? longest : m_places.begin();
    double least = heldLessWaited(*next);
    size_t asks = m_waiting.at(*next).size();
    for (auto place = std::next(next); !isOverdue && place != m_places.end(); ++place) {
        const double used = heldLessWaited(*place);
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
