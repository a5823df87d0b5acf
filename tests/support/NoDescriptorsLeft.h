#pragma once

#include <algorithm>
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
// on the machine hold all that the limit allows and take each one that the process closes the moment that it
// does. The limit is brought down to the numbers of the standard streams, any of them that is free being
// held: a descriptor that a thread of the process closes meanwhile frees a number above the limit, which
// opens nothing either, whenever it comes. (A poll of more descriptors than that is refused meanwhile too.)
// The limit comes back with it.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        getrlimit(RLIMIT_NOFILE, &m_usual);
        rlimit none = m_usual;
        none.rlim_cur = std::min<rlim_t>(kStandardStreams, m_usual.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &none);
        for (int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC); held >= 0;
             held = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
            m_held.push_back(held);
    }
    ~NoDescriptorsLeft() {
        for (const int held : m_held) ::close(held);
        setrlimit(RLIMIT_NOFILE, &m_usual);
    }
    NoDescriptorsLeft(const NoDescriptorsLeft&) = delete;
    NoDescriptorsLeft& operator=(const NoDescriptorsLeft&) = delete;

private:
    static constexpr rlim_t kStandardStreams = 3;

    rlimit m_usual{};
    std::vector<int> m_held;
};

}  // namespace nv
