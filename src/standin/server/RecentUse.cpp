/*
 * Adds up the seconds each place has held something: finished holds as one fading sum, open holds
 * in full. Began opens a hold, Ended moves its length into the sum, and Of adds the two parts.
 * Fading is worked out from the last update whenever a figure is needed, so no timer runs.
 */
#include "standin/server/RecentUse.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nv::standin {
namespace {

double Seconds(RecentUse::Clock::time_point moment) {
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

}  // namespace

double RecentUse::Faded(const Use& use, Clock::time_point now) {
    const double since = std::chrono::duration<double>(now - use.at).count();
    // With a half-life of 10 s, 8 seconds of use are 2 after 20 s.
    return since <= 0 ? use.faded : use.faded * std::exp2(-since / static_cast<double>(kHalfLife.count()));
}

void RecentUse::Began(const std::string& place, Clock::time_point now) {
    // Makes room before the entry is added, so the new place cannot be dropped itself.
    if (m_places.size() >= kMostPlaces && !m_places.contains(place)) Forget(now);
    Use& use = m_places[place];
    use.faded = Faded(use, now);
    use.at = now;
    ++use.holding;
    use.starts += Seconds(now);
}

void RecentUse::Ended(const std::string& place, Clock::time_point began, Clock::time_point now) {
    const auto found = m_places.find(place);
    if (found == m_places.end()) return;
    Use& use = found->second;
    use.faded = Faded(use, now) + std::max(0.0, std::chrono::duration<double>(now - began).count());
    use.at = now;
    if (use.holding > 0) {
        --use.holding;
        // `began` must be the moment given to Began, or the sum is wrong for the holds still open.
        use.starts -= Seconds(began);
    }
    // Clears what rounding leaves of the sum.
    if (use.holding == 0) use.starts = 0;
}

double RecentUse::Of(const std::string& place, Clock::time_point now) const {
    const auto found = m_places.find(place);
    if (found == m_places.end()) return 0;
    const Use& use = found->second;
    // Holds begun at 100 and 103 give 2 * 110 - 203 = 17 at 110, which is 10 + 7.
    return Faded(use, now) + std::max(0.0, use.holding * Seconds(now) - use.starts);
}

// Those that hold nothing and whose use has faded away; and if as many are left still, the half of those that
// hold nothing that have used least, whose use is then as if new.
void RecentUse::Forget(Clock::time_point now) {
    std::erase_if(m_places, [&](const auto& entry) {
        return entry.second.holding == 0 && Faded(entry.second, now) < kForgotten;
    });
    if (m_places.size() < kMostPlaces) return;
    std::vector<double> uses;
    for (const auto& [place, use] : m_places) {
        if (use.holding == 0) uses.push_back(Faded(use, now));
    }
    if (uses.empty()) return;
    const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    // Finds the middle value without a full sort. Of 1, 2 and 3 it is 2, and the places at 1 and 2
    // go; equal uses go together.
    std::nth_element(uses.begin(), middle, uses.end());
    const double least = *middle;
    std::erase_if(m_places, [&](const auto& entry) {
        return entry.second.holding == 0 && Faded(entry.second, now) <= least;
    });
}

}  // namespace nv::standin
