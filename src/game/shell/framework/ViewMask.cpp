/*
 * Keeps two independent blockers, each held up by a count, a timer or both, and switches their
 * nodes to match. Lock and LockCircle change the counts and note the caller in a ring that Account
 * prints; timed locks are not noted. The state lives outside the component, so a lock taken before
 * OnCreate is kept and gets its node there. OnUpdate runs the timers down.
 */
#include "game/shell/framework/ViewMask.h"

#include <array>
#include <filesystem>

#include <fmt/format.h>

#include "engine/tween/Tweener.h"
#include "game/devtools/DebugSwitch.h"

namespace nv {
namespace {

struct Blocker {
    Ref<Node> node;
    int count = 0;
    bool timed = false;
    float timeLeft = 0;

    bool IsUp() const { return count > 0 || timed; }

    // A blocker that comes up plays its look's fade from the start again.
    void Show() const {
        // Stops while the node already matches, so a second lock or a renewed timer does not
        // restart the fade.
        if (!node || node->IsActive() == IsUp()) return;
        node->SetActive(IsUp());
        if (IsUp()) {
            for (const Ref<AlphaTweener>& fade : node->GetComponentsInChildren<AlphaTweener>(Search::All))
                fade->Restart();
        }
    }

    void Count(bool lockIt) {
        // Clamped at zero, so that one release too many cannot cancel the next lock: off and then
        // on gives 1, not 0.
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
        // When the time is up, the node still stays on if a count holds it.
        timed = timeLeft > 0;
        Show();
    }
};

Blocker plain;
Blocker circle;

// The last counted changes of either blocker, oldest first once the ring has come round.
struct Change {
    int frame = 0;
    const char* blocker = nullptr;
    bool lockIt = false;
    int count = 0;
    std::source_location where;
};
std::array<Change, 12> changes;
std::size_t changesMade = 0;

void Note(const char* blocker, bool lockIt, int count, std::source_location where) {
    // The 13th change overwrites the first. The name is kept as a pointer, so it must outlive the
    // ring, as a literal does.
    changes[changesMade++ % changes.size()] = {Time::FrameCount(), blocker, lockIt, count, where};
}

}  // namespace

NV_COMPONENT(ViewMask);

void ViewMask::Lock(bool lockIt, std::source_location where) {
    plain.Count(lockIt);
    Note("lock", lockIt, plain.count, where);
}

void ViewMask::LockCircle(bool lockIt, std::source_location where) {
    circle.Count(lockIt);
    Note("circle", lockIt, circle.count, where);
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

std::string ViewMask::Account() {
    std::string text =
        fmt::format("lock {} held, {:.2f} s timed; circle {} held, {:.2f} s timed", plain.count,
                    plain.timed ? plain.timeLeft : 0, circle.count, circle.timed ? circle.timeLeft : 0);
    // After 15 changes this walks 3 to 14, which are slots 3 to 11 and then 0 to 2.
    for (std::size_t i = changesMade > changes.size() ? changesMade - changes.size() : 0; i < changesMade;
         ++i) {
        const Change& change = changes[i % changes.size()];
        text += fmt::format("\n  frame {}: {} {} to {} by {}:{}", change.frame, change.blocker,
                            change.lockIt ? "on" : "off", change.count,
                            std::filesystem::path(change.where.file_name()).filename().string(),
                            change.where.line());
    }
    return text;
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
    // Drops the node as well, but the ring is kept, so Account still lists changes from before.
    plain = {};
    circle = {};
}

void ViewMask::OnUpdate() {
    plain.RunTimer();
    circle.RunTimer();
}

}  // namespace nv
