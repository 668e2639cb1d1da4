#pragma once

#include <functional>

// Asio is slow to compile, so headers only name its types. A source file that writes or awaits a task
// includes <asio/awaitable.hpp>.
namespace asio {
class any_io_executor;
class io_context;
template <typename T, typename Executor>
class awaitable;
}  // namespace asio

namespace Support {

/// A coroutine on the network thread. There is one such thread, so tasks need no locks among themselves.
template <class T = void>
using Task = asio::awaitable<T, asio::any_io_executor>;

/// Starts the task that `start` gives, keeping `start` and its captures alive until the task ends. Nobody
/// waits for it, and a failure that leaves it is dropped.
void Spawn(std::function<Task<>()> start);

/// Queues a step for the network thread. Steps run in the order of the calls; their failures are dropped.
void Post(std::function<void()> step);

/// The network thread's event loop, started at first use.
asio::io_context& NetworkLoop();

}  // namespace Support
