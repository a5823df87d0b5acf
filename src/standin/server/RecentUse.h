// How much of something that the places share (the workers, the one lock) each place has used of late: the
// time that it held it, fading by half every kHalfLife, and what it holds now counted as it goes. Of the
// places that wait, the one that asks for least goes first, and of those that ask alike the one that has used
// least (GoesBefore): a place that asks for little is then kept waiting for one turn at most, not for one of
// each place of a crowd, however many places the crowd has; and a place of the crowd that has waited long has
// used less of late than those that went, and goes in its turn. Not thread-safe: its owner's lock guards it.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

#include "standin/server/Bounds.h"

namespace nv::standin {

class RecentUse {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kHalfLife{10};
    // Places that hold nothing now are forgotten once their use has faded to this: as good as none.
    static constexpr double kForgotten = 0.001;  // seconds
    // Places kept at most: beyond it, those that hold nothing and have used least are forgotten first.
    static constexpr std::size_t kMostPlaces = kMostPlacesOfLateUse;

    // Whether a place that asks for `asks` (holds so many connections, or has so many requests waiting) and
    // has used `use` goes before one of `otherAsks` and `otherUse`: the one that asks for fewer, and of those
    // alike the one that has used less. A place of a crowd that waits for its first turn has used nothing,
    // as a place that asks for little has used little; but it asks for as much as the crowd's others.
    static bool GoesBefore(std::size_t asks, double use, std::size_t otherAsks, double otherUse) {
        return asks != otherAsks ? asks < otherAsks : use < otherUse;
    }

    void Began(const std::string& place, Clock::time_point now);
    void Ended(const std::string& place, Clock::time_point began, Clock::time_point now);
    // In seconds: what `place` held of late, faded, and what it holds now so far.
    double Of(const std::string& place, Clock::time_point now) const;
    std::size_t Places() const { return m_places.size(); }

private:
    struct Use {
        double faded = 0;  // seconds, as of `at`
        Clock::time_point at;
        int holding = 0;
        double starts = 0;  // of those held now, the sum of the moments they began, in the clock's seconds
    };

    static double Faded(const Use& use, Clock::time_point now);
    void Forget(Clock::time_point now);

    std::map<std::string, Use> m_places;
};

}  // namespace nv::standin
