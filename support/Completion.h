#pragma once

#include <memory>

#include "support/Task.h"

namespace Support {

/// A boolean result that one side completes, from any thread, and tasks await. Copies share the result.
class Completion {
public:
    Completion();

    void Complete(bool result) const;
    bool IsCompleted() const;

    /// Gives the result once it is there, without blocking the network thread.
    Task<bool> Await() const;

private:
    struct State;

    static Task<bool> Await(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

}  // namespace Support
