#pragma once

#include <mutex>
#include <queue>

#include "support/Completion.h"

/// Each signal releases the waiter that has waited longest. Signals that find nobody are remembered as one.
class AsyncAutoResetEvent {
public:
    explicit AsyncAutoResetEvent(bool initialState) : _signaled(initialState) {}

    /// Completes with true when the caller may go on.
    Support::Completion WaitAsync();
    void Set();

private:
    std::mutex _mutex;
    std::queue<Support::Completion> _waits;
    bool _signaled;
};
