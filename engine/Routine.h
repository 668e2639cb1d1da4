#pragma once

#include <coroutine>
#include <utility>

namespace Engine {

/// `co_await EndOfFrame{}` suspends a routine until the end of the frame.
using EndOfFrame = std::suspend_always;

/// A coroutine that the engine resumes once a frame; see `Component::StartRoutine`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

    /// Runs up to the next wait. A failure ends the routine and reaches the caller.
    void Resume() const { _handle.resume(); }
    bool IsDone() const { return _handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace Engine
