#pragma once

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace nv {

// While it lives, the process has no file descriptor left: every open fails with EMFILE, as when strangers
// on the machine hold all that the limit allows. The limit comes back with it.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &m_usual);
        // Every free number below the limit is taken, so that nothing opens until they are given back. A high
        // limit is brought down first, to keep the count small; the usual desktop one of 1,024 stays.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        if (m_usual.rlim_cur > kHighest) {
            rlimit low = m_usual;
            low.rlim_cur = static_cast<rlim_t>(lowestFree) + 64;
            setrlimit(RLIMIT_NOFILE, &low);
        }
        for (int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC); held >= 0;
             held = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            m_held.push_back(held);
    }
    ~NoDescriptorsLeft() { GiveBack(); }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

    void GiveBack() {
        for (const int held : m_held) ::close(held);
        m_held.clear();
        setrlimit(RLIMIT_NOFILE, &m_usual);
    }

private:
    static constexpr rlim_t kHighest = 4096;

    rlimit m_usual{};
    std::vector<int> m_held;
};

}  // namespace nv
