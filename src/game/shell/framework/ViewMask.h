#pragma once

#include "engine/scene/Component.h"

namespace nv {

// The input lock: two blockers over the whole interface that swallow every tap. The plain one is for
// animations, the one with the circle for waiting on a server. Each is up while its count is above
// zero or its timer runs, in real time. Releasing a lock that nobody holds is allowed and does nothing.
class ViewMask : public Component {
public:
    static void Lock(bool lockIt);
    static void LockCircle(bool lockIt);

    // Replaces the time left, also a longer one. Dropped while a counted plain lock holds.
    static void LockSecond(float seconds);
    static void LockCircleTime(float seconds);

    // The back key is ignored while this holds.
    static bool IsLock();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Slot<Node> m_goLockA{this, "m_goLockA"};
    Slot<Node> m_goLockCircle{this, "m_goLockCircle"};
};

}  // namespace nv
