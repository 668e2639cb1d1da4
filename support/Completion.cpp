/*
 * Hands one boolean from the completing thread to waiting coroutines: a shared flag says when it
 * is there, and cancelling a timer wakes those asleep on it.
 */
#include "support/Completion.h"

#include <atomic>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/redirect_error.hpp>
#include <asio/steady_timer.hpp>
#include <asio/use_awaitable.hpp>

namespace Support {

struct Completion::State {
    std::atomic<bool> result = false;
    std::atomic<bool> completed = false;
    /// Never expires: waiters sleep on it until it is cancelled.
    asio::steady_timer alarm{NetworkLoop(), asio::steady_timer::time_point::max()};
};

Completion::Completion() : _state(std::make_shared<State>()) {}

void Completion::Complete(bool result) const {
    // Stored before the flag, so whoever sees `completed` also reads the final result.
    _state->result = result;
    _state->completed = true;
    Post([state = _state] { state->alarm.cancel(); });
}

bool Completion::IsCompleted() const {
    return _state->completed;
}

Task<bool> Completion::Await() const {
    // The coroutine holds its own reference to the state, so this object may go away while it
    // waits.
    return Await(_state);
}

Task<bool> Completion::Await(std::shared_ptr<State> state) {
    while (!state->completed) {
        std::error_code cancelled;
        co_await state->alarm.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
    }
    co_return state->result.load();
}

}  // namespace Support
