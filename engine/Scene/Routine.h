#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine
{

/// Work spread over frames. Inside one, `co_await` a wait or another `Routine`; entering and leaving that one costs
/// no frame. It does nothing until it is started or awaited, so take parameters by value unless they outlive it.
class [[nodiscard]] Routine
{
public:
    struct Wait
    {
        float seconds = 0;
        bool realTime = false;
    };

    struct promise_type
    {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// What the routine is suspended on: a nested routine, or else a wait.
        Routine* nested = nullptr;
        Wait wait;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait and returns it; none when the routine has ended. What it throws comes out here.
    const Wait* Resume();

    bool await_ready() const { return false; }
    void await_suspend(Frame outer) { outer.promise().nested = this; }
    void await_resume() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Waits for seconds of game time, and at least until the next frame.
struct Seconds : std::suspend_always
{
    explicit Seconds(float seconds, bool realTime = false) : wait{seconds, realTime} {}
    void await_suspend(Routine::Frame frame) const { frame.promise().wait = wait; }

    Routine::Wait wait;
};

/// Waits for seconds that pass while the game is paused too.
inline Seconds RealSeconds(float seconds)
{
    return Seconds(seconds, true);
}

inline Seconds NextFrame()
{
    return Seconds(0);
}

} // namespace Engine
