#include "standin/server/CrowdWarning.h"

#include <set>

namespace nv::standin {
namespace {

// The warnings that have lines left unsaid, whose minutes EndMinutes ends. Never destroyed, as warnings that
// live as long as the process (a function's own) may go after it would.
struct Counting {
    std::mutex mutex;
    std::set<CrowdWarning*> warnings;
};

Counting& TheCounting() {
    static Counting* const counting = new Counting;
    return *counting;
}

}  // namespace

CrowdWarning::~CrowdWarning() {
    {
        Counting& counting = TheCounting();
        const std::scoped_lock lock(counting.mutex);
        counting.warnings.erase(this);
    }
    if (m_quieted > 0)
        Log::Write(m_level, fmt::format("{} ({} times more before the stop, unsaid)", m_line, m_quieted));
}

void CrowdWarning::Say(std::string_view detail) {
    const auto now = Clock::now();
    uint64_t quieted = 0;
    {
        std::unique_lock lock(m_mutex);
        if (m_isSaid && now - m_said < kQuiet) {
            // The first one left unsaid puts the warning among those whose minute's end says their count.
            if (++m_quieted > 1) return;
            lock.unlock();
            Counting& counting = TheCounting();
            const std::scoped_lock counted(counting.mutex);
            counting.warnings.insert(this);
            return;
        }
        m_isSaid = true;
        m_said = now;
        quieted = std::exchange(m_quieted, 0);
    }
    const std::string line = detail.empty() ? m_line : fmt::format("{}: {}", m_line, detail);
    Log::Write(m_level, quieted == 0 ? line
                                     : fmt::format("{} (and {} times more in the minute before, unsaid)",
                                                   line, quieted));
}

bool CrowdWarning::EndMinute(Clock::time_point now) {
    uint64_t quieted = 0;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_quieted == 0) return true;
        if (now - m_said < kQuiet) return false;
        quieted = std::exchange(m_quieted, 0);
        m_said = now;  // those that come in the next minute are counted, and said as it ends
    }
    Log::Write(m_level,
               fmt::format("{} ({} times more in the minute that ends now, unsaid)", m_line, quieted));
    return false;
}

void CrowdWarning::EndMinutes(Clock::time_point now) {
    Counting& counting = TheCounting();
    const std::scoped_lock lock(counting.mutex);
    std::erase_if(counting.warnings, [now](CrowdWarning* warning) { return warning->EndMinute(now); });
}

}  // namespace nv::standin
