/*
 * Passes control between nested coroutines and records what a suspended one waits for. Awaiting a
 * Routine moves the task's leaf down to the child, and the child's end moves it back to the
 * caller. A wait is stored in the promise of the coroutine that awaits it, where RoutineScheduler
 * reads it through the leaf.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

// If A awaits B, the leaf goes from A to B and back to A. Returning the caller's handle resumes it
// directly; the outermost routine has no caller, so the no-op handle gives control back to the
// scheduler.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // A nested routine ended: its caller is the one that runs (and waits) now.
        if (p.task && p.parent) p.task->leaf = Handle::from_promise(*p.parent);
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

// The exception ends here: the routine goes on to its final suspend, and a caller awaiting it
// continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Release empties the handle, so a started routine's frame is left for the scheduler to destroy.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child inherits the task, so its own waits and nested routines update the same leaf.
// Returning its handle starts it immediately.
std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = caller;
    child.parent = &caller.promise();
    child.task = caller.promise().task;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = std::move(wait);
    // The scheduler needs a later frame count than this: a wait begun in frame 10 resumes in frame
    // 11 at the earliest, even for zero seconds. End-of-frame waits ignore it.
    p.wait.afterFrame = Time::frameCount();
    if (p.task) p.task->leaf = h;
}

detail::WaitAwaiter WaitSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    // The deadline is absolute: 0.5 s requested at time 2.0 gives 2.5.
    w.until = Time::time() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitRealSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Time::unscaledTime() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitEndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::While;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace engine
