#include "support/Task.h"

#include <unistd.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>

#include "support/Background.h"

namespace Support {

asio::io_context& NetworkLoop() {
    static auto& loop = []() -> asio::io_context& {
        // Never destroyed: sockets and foreign threads may outlive `main`. No hint that one thread runs it:
        // that thread's own posts would then wait in a private queue, where those of others overtake them.
        auto& context = *new asio::io_context;
        RunInBackground([&context] {
            asio::posix::stream_descriptor stop(context, dup(BackgroundStopDescriptor()));
            stop.async_wait(asio::posix::descriptor_base::wait_read,
                            [&](std::error_code) { context.stop(); });
            context.run();
        });
        return context;
    }();
    return loop;
}

void Spawn(std::function<Task<>()> start) {
    asio::co_spawn(NetworkLoop(), std::move(start), asio::detached);
}

void Post(std::function<void()> step) {
    asio::post(NetworkLoop(), [step = std::move(step)] {
        try {
            step();
        } catch (...) {
            // One failed step must not end the loop that all others share.
        }
    });
}

}  // namespace Support
