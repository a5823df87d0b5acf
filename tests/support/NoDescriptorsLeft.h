#pragma once

#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace nv {

// The sanitizers test whether memory can be read by writing it into a pipe of their own, so in a process with
// no descriptor left their checks report faults that are none. A test that takes every descriptor runs in the
// plain build; under the sanitizers it says why it is skipped.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NV_SANITIZERS_NEED_DESCRIPTORS 1
#endif
#endif
#ifdef NV_SANITIZERS_NEED_DESCRIPTORS
inline constexpr bool kSanitizersNeedDescriptors = true;
#else
inline constexpr bool kSanitizersNeedDescriptors = false;
#endif
inline constexpr const char* kSanitizersNeedDescriptorsWhy =
    "the sanitizers' own checks need descriptors, so a process without any is tested in the plain build";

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
        TakeFreed();
    }
    ~NoDescriptorsLeft() { GiveBack(); }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

    // Takes what the process has closed since, as the strangers would take it at once: a file or connection
    // that the process held as they came frees a number when it is closed, which would open the next file.
    void TakeFreed() {
        for (int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC); held >= 0;
             held = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            m_held.push_back(held);
    }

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
