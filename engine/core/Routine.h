#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine waits for. Every wait lasts at least until the next
// frame's routine pass, except WaitEndOfFrame, which resumes at the end of this frame.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, Frame, EndOfFrame, While, Until };
    Kind kind = Kind::None;
    double until = 0;
    int afterFrame = 0;
    std::function<bool()> predicate;
};

// A timed process written as a C++20 coroutine: `Routine Fade() { co_await WaitSeconds(0.1f); ... }`.
// Start it with Component::StartCoroutine; `co_await OtherRoutine()` runs another one to its end.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        promise_type* parent = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it now, and resumes the caller when it has finished.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled seconds (honours Time::timeScale).
detail::WaitAwaiter WaitSeconds(float seconds);
// Real seconds, whatever the time scale.
detail::WaitAwaiter WaitRealSeconds(float seconds);
// Until the next frame.
detail::WaitAwaiter WaitFrame();
// Until the end of this frame, after rendering.
detail::WaitAwaiter WaitEndOfFrame();
// Until the predicate turns false / true (checked once per frame from the next frame on).
// GCC 12 can destroy a lambda temporary inside a co_await expression twice when it
// captures an object with a destructor (a shared_ptr, a std::string): capture plain
// pointers or references only.
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace engine
