#include "game/shell/framework/ViewMask.h"

#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

struct Blocker {
    Ref<Node> node;
    int count = 0;
    bool timed = false;
    float timeLeft = 0;

    bool IsUp() const { return count > 0 || timed; }

    void Show() const {
        if (node) node->SetActive(IsUp());
    }

    void Count(bool lockIt) {
        count = std::max(count + (lockIt ? 1 : -1), 0);
        if (DebugSwitch::GameLog) Log::Info("------lock {}:{}={}", lockIt ? "On" : "Off", lockIt, count);
        Show();
    }

    void StartTimer(float seconds) {
        timed = true;
        timeLeft = seconds;
        Show();
    }

    void RunTimer() {
        if (!timed) return;
        timeLeft -= Time::RealDelta();
        timed = timeLeft > 0;
        Show();
    }
};

Blocker plain;
Blocker circle;

}  // namespace

NV_COMPONENT(ViewMask);

void ViewMask::Lock(bool lockIt) {
    plain.Count(lockIt);
}

void ViewMask::LockCircle(bool lockIt) {
    circle.Count(lockIt);
}

void ViewMask::LockSecond(float seconds) {
    if (plain.count == 0) plain.StartTimer(seconds);
}

void ViewMask::LockCircleTime(float seconds) {
    circle.StartTimer(seconds);
}

bool ViewMask::IsLock() {
    return plain.IsUp() || circle.IsUp();
}

void ViewMask::OnCreate() {
    plain.node = m_goLockA;
    circle.node = m_goLockCircle;
    plain.Show();
    circle.Show();
}

// The counts and timers are the blockers' own: a new interface starts with both down, whatever the last one
// was left holding.
void ViewMask::OnDestroy() {
    plain = {};
    circle = {};
}

void ViewMask::OnUpdate() {
    plain.RunTimer();
    circle.RunTimer();
}

}  // namespace nv
