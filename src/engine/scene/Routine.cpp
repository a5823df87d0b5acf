/*
 * Runs coroutines as sequences that span frames, each started one kept in a list as a run.
 * Starting a run steps it at once to its first wait; after that ResumeRoutines asks once a frame
 * whether the wait is over and resumes the innermost routine of the chain. A pause records itself
 * in the run, a call passes control straight to the callee, and a finished callee passes it back
 * to its caller. Stopping only sets a flag; the memory goes when the list is next swept.
 */
#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

#include "engine/scene/Time.h"

namespace nv {

// A started routine with the chain of routines it has called.
struct RoutineRun {
    // Owns the whole chain, because each called routine is held by the Call in its caller's frame.
    std::optional<Routine> outermost;
    Routine::Coroutine innermost;
    ObjectId culprit;
    std::function<bool()> isWaitOver;
    int pausedInFrame = 0;
    bool done = false;

    RoutineRun(Routine routine, const Object* object) : outermost(std::move(routine)) {
        innermost = outermost->m_coroutine;
        // Promises keep this address, so a run must never move; the list therefore holds pointers
        // to runs.
        innermost.promise().m_run = this;
        if (object) culprit = object->Id();
    }

    void Resume() {
        innermost.resume();
        if (!outermost->m_coroutine.done()) return;
        done = true;
        if (const auto escaped = outermost->m_coroutine.promise().m_escaped) std::rethrow_exception(escaped);
    }

    // A run is dropped only between steps, so a stopped routine is never freed under its own feet.
    void Step(bool first) {
        try {
            // The condition is asked before done is read, since it may itself stop this routine. A
            // first step has no condition yet.
            if (first || (isWaitOver() && !done)) Resume();
        } catch (const std::exception& error) {
            done = true;
            LogEscaped(culprit.Find(), error);
        }
    }
};

namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static auto* runs = new std::vector<std::shared_ptr<RoutineRun>>;
    return *runs;
}

void DropFinished() {
    // The locals of a dropped routine may start new ones as they are destroyed.
    std::vector<std::shared_ptr<RoutineRun>> finished;
    std::erase_if(Runs(), [&](const std::shared_ptr<RoutineRun>& run) {
        if (run->done) finished.push_back(run);
        return run->done;
    });
}

}  // namespace

Wait NextFrame() {
    return {[] { return true; }};
}

Wait Frames(int count) {
    // Frames(2) in frame 10 is due in frame 12, while Frames(0) holds at once and does not pause.
    return {[due = Time::FrameCount() + count] { return Time::FrameCount() >= due; }, true};
}

Wait Seconds(float seconds) {
    return {[due = Time::Exact() + seconds] { return Time::HasReached(due); }};
}

Wait RealSeconds(float seconds) {
    return {[due = Time::RealExact() + seconds] { return Time::HasReachedReal(due); }};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

Routine::~Routine() {
    if (m_coroutine) m_coroutine.destroy();
}

void Routine::promise_type::Pause::await_suspend(Coroutine self) {
    RoutineRun& run = *self.promise().m_run;
    run.innermost = self;
    run.isWaitOver = std::move(wait.isOver);
    run.pausedInFrame = Time::FrameCount();
}

Routine::Coroutine Routine::promise_type::Call::await_suspend(Coroutine caller) {
    promise_type& promise = callee.m_coroutine.promise();
    // The callee's pauses must be recorded in the same run, or the next step would resume the
    // caller instead.
    promise.m_run = caller.promise().m_run;
    promise.m_caller = caller;
    return callee.m_coroutine;
}

void Routine::promise_type::Call::await_resume() const {
    if (const auto escaped = callee.m_coroutine.promise().m_escaped) std::rethrow_exception(escaped);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Coroutine self) const noexcept {
    if (const Coroutine caller = self.promise().m_caller) return caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsDone() const {
    const auto run = m_run.lock();
    return !run || run->done;
}

void RoutineHandle::Stop() const {
    if (const auto run = m_run.lock()) run->done = true;
}

RoutineHandle StartFreeRoutine(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), nullptr);
    Runs().push_back(run);
    run->Step(true);
    return RoutineHandle(run);
}

RoutineHandle StartHostedRoutine(Routine routine, const Object& host, std::vector<RoutineHandle>& hosted) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), &host);
    Runs().push_back(run);
    // Listed before its first step, which may already deactivate the host.
    std::erase_if(hosted, [](const RoutineHandle& handle) { return handle.IsDone(); });
    hosted.emplace_back(run);
    run->Step(true);
    return RoutineHandle(run);
}

void ResumeRoutines() {
    // By index, because routines start others.
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        // Refers to the run and not to its place in the list, so it stays good when a new start
        // makes the list grow.
        RoutineRun& run = *Runs()[i];
        // A routine that this loop starts in frame 10 also pauses in frame 10, so it is first
        // asked in frame 11.
        if (!run.done && run.pausedInFrame < Time::FrameCount()) run.Step(false);
    }
    DropFinished();
}

void StopEveryRoutine() {
    for (const auto& run : Runs()) run->done = true;
    DropFinished();
}

}  // namespace nv
