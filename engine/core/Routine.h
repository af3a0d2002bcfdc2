#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Things a stepped routine can co_await.
struct WaitSeconds {
    double seconds; // game time (scaled)
};
struct WaitRealSeconds {
    double seconds; // unscaled time
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

// Anything with IsDone(), such as an asset-load handle.
template <class T>
concept AsyncLike = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

enum class RoutinePhase { Frame, EndOfFrame };

struct RoutineChildAwaiter;

// A stepped routine: a coroutine resumed by its host once per frame when what it waits for holds.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, EndOfFrame, GameTime, RealTime, Predicate, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        long long issuedFrame = 0;
        double until = 0;
        std::function<bool()> predicate;
        Handle child;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitRealSeconds w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(EndOfFrame);
        Suspend await_transform(WaitUntil w);
        template <class T>
            requires AsyncLike<T>
        Suspend await_transform(const std::shared_ptr<T>& h) {
            return await_transform(WaitUntil{[h] { return !h || h->IsDone(); }});
        }
        template <class T>
            requires AsyncLike<T>
        Suspend await_transform(T& h) {
            return await_transform(WaitUntil{[&h] { return h.IsDone(); }});
        }

        // A nested routine starts at once and the caller waits for it to finish; its
        // exception is rethrown in the caller.
        RoutineChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.done(); }
    // Runs until the first wait. Returns false when the routine is over.
    bool Begin();
    // Resumes it if what it waits for holds in this phase. Returns false when it is over.
    bool Step(RoutinePhase phase);
    // The exception that ended it, if any.
    std::exception_ptr Exception() const { return _h ? _h.promise().exception : nullptr; }

private:
    friend struct RoutineChildAwaiter;
    static bool Ready(promise_type& p, RoutinePhase phase);
    static bool StepHandle(Handle h, RoutinePhase phase);
    void Destroy() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

struct RoutineChildAwaiter {
    Routine routine;
    Routine::promise_type* parent;
    bool await_ready();
    bool await_suspend(Routine::Handle) noexcept { return true; }
    void await_resume();
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return RoutineChildAwaiter{std::move(child), this};
}

} // namespace engine
