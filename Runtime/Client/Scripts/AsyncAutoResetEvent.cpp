/*
 * Hands out completions under one mutex: a remembered signal is used up at once, otherwise the
 * caller joins the queue.
 */
#include "Runtime/Client/Scripts/AsyncAutoResetEvent.h"

#include <utility>

Support::Completion AsyncAutoResetEvent::WaitAsync() {
    static const auto s_completed = [] {
        Support::Completion completion;
        completion.Complete(true);
        return completion;
    }();

    const std::scoped_lock lock(_mutex);
    return std::exchange(_signaled, false) ? s_completed : _waits.emplace();
}

void AsyncAutoResetEvent::Set() {
    std::unique_lock lock(_mutex);
    if (_waits.empty()) {
        _signaled = true;
        return;
    }
    const auto oldest = std::move(_waits.front());
    _waits.pop();
    // Completing happens outside the lock, so code that it sets off can call this event again
    // without deadlock.
    lock.unlock();
    oldest.Complete(true);
}
