// Routines: coroutines that wait across frames.
//
//     Routine Blink() {
//         co_await Wait::Seconds(0.2f);
//         co_await FadeOut();  // another routine, to its end
//     }
//     StartCoroutine(Blink());
//
// A routine outlives the call that started it, so it takes its parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Tolva {

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return !handle_; }
    Handle await_suspend(Handle caller) {
        handle_.promise().running = caller.promise().running;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// What a routine can wait for. Except for the end of the frame, a wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Seconds(0); }
    static Wait Seconds(float seconds);
    // Ignores the time scale.
    static Wait RealSeconds(float seconds);
    static Wait EndOfFrame();
    // Asks once a frame; does not wait at all when the condition already holds.
    static Wait Until(std::function<bool()> condition);

    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    friend struct RunningRoutine;

    enum class Kind { GameTime, RealTime, EndOfFrame };

    Wait() = default;

    Kind kind_ = Kind::GameTime;
    double due_ = 0;
    std::function<bool()> condition_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // Does nothing when the routine has ended. One that stops itself still runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace Tolva
