#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Application focus and quit notifications. The runtime raises them; components
// subscribe and keep the returned Subscription for as long as they want the calls.
// Main thread only.
class AppEvents {
public:
    using FocusCallback = std::function<void(bool hasFocus)>;
    using QuitCallback = std::function<void()>;

    // Unsubscribes when destroyed or reset. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void Reset();
        bool Active() const { return id_ != 0; }

    private:
        friend class AppEvents;
        explicit Subscription(uint64_t id) : id_(id) {}
        uint64_t id_ = 0;
    };

    [[nodiscard]] static Subscription OnFocus(FocusCallback callback);
    [[nodiscard]] static Subscription OnQuit(QuitCallback callback);

    // Calls the subscribers in subscription order. A subscriber removed during the call
    // is not called any more; one added during the call is first called next time.
    static void RaiseFocus(bool hasFocus);
    static void RaiseQuit();

    // The focus state last raised (true before any event).
    static bool HasFocus();
};

}  // namespace engine
