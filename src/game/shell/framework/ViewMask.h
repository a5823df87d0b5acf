#pragma once

#include <source_location>
#include <string>

#include "engine/scene/Component.h"

namespace nv {

// The input lock: two blockers over the whole interface that swallow every tap. The plain one is for
// animations, the one with the circle for waiting on a server. Each is up while its count is above
// zero or its timer runs, in real time. Releasing a lock that nobody holds is allowed and does nothing.
class ViewMask : public Component {
public:
    static void Lock(bool lockIt, std::source_location where = std::source_location::current());
    static void LockCircle(bool lockIt, std::source_location where = std::source_location::current());

    // Replaces the time left, also a longer one. Dropped while a counted plain lock holds.
    static void LockSecond(float seconds);
    static void LockCircleTime(float seconds);

    // The back key is ignored while this holds.
    static bool IsLock();

    // What holds now, and the last counted locks and releases with the lines that asked for them: for a
    // report of input that stays locked.
    static std::string Account();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Slot<Node> m_goLockA{this, "m_goLockA"};
    Slot<Node> m_goLockCircle{this, "m_goLockCircle"};
};

}  // namespace nv
