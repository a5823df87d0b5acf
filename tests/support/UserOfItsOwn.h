#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace nv {

// A user that no one on this machine runs as, for a test whose process (as root) becomes it to count its
// tasks against a limit alone: no entry names it, and each test process has its own, so that tests run side
// by side do not share it.
inline uid_t UserOfItsOwn() {
    constexpr uid_t kFirst = 3'000'000;  // far above the users that systems hand out
    return kFirst + static_cast<uid_t>(getpid());
}

}  // namespace nv
