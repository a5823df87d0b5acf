#pragma once

#include <utility>

namespace nv {

// Sets a flag until the end of its scope, however that is left, and then puts back what it was.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag, bool value = true) : m_flag(flag), m_before(std::exchange(flag, value)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

}  // namespace nv
