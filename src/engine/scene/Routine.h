#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace nv {

struct RoutineRun;

// Something a routine can wait for: a tween, a request, another routine's handle.
template <class T>
concept Pending = requires(const T& pending) {
    { pending.IsDone() } -> std::convertible_to<bool>;
};

// A pause in a routine. It is asked once a frame, from the next frame on, whether it is over.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    bool mayBeOverAlready = false;
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);  // of game time
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);  // no pause at all if it holds now

// A sequence that spans frames. Calling a routine only prepares it: hand it to
// Component::StartRoutine, or co_await it from another routine.
//
// Take parameters by value, and never make a capturing lambda a routine. A member routine of a
// component keeps that component's memory for as long as it is pending.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    ~Routine();

private:
    friend struct RoutineRun;
    explicit Routine(Coroutine coroutine) : m_coroutine(coroutine) {}

    Coroutine m_coroutine;
};

class Routine::promise_type {
    struct Pause {
        Wait wait;
        bool await_ready() const { return wait.mayBeOverAlready && wait.isOver(); }
        void await_suspend(Coroutine self);
        void await_resume() const {}
    };

    struct Call {
        Routine callee;
        bool await_ready() const { return false; }
        Coroutine await_suspend(Coroutine caller);
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine self) const noexcept;
        void await_resume() const noexcept {}
    };

public:
    promise_type() = default;

    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : m_self(&self) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { m_escaped = std::current_exception(); }

    Pause await_transform(Wait wait) const { return {std::move(wait)}; }
    Call await_transform(Routine callee) const { return {std::move(callee)}; }

    // The awaited object lives in the routine's frame for the length of the wait.
    template <Pending T>
    Pause await_transform(const T& pending) const {
        return {{[&pending] { return pending.IsDone(); }}};
    }

private:
    friend struct RoutineRun;

    Object::Pin m_self;
    RoutineRun* m_run = nullptr;
    Coroutine m_caller;
    std::exception_ptr m_escaped;
};

// A started routine, to stop it or to wait for it. An empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsDone() const;

    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> m_run;
};

// Runs a routine up to its first wait. No object hosts it, so only its handle can stop it.
RoutineHandle StartFreeRoutine(Routine routine);

// For Component: the same, with the handle added to the host's list.
RoutineHandle StartHostedRoutine(Routine routine, const Object& host, std::vector<RoutineHandle>& hosted);

// For the frame loop: continues the routines whose waits are over, in the order they started.
void ResumeRoutines();
void StopEveryRoutine();

}  // namespace nv
