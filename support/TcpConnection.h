#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "support/IpAddress.h"
#include "support/Task.h"

namespace Support {

/// One outgoing IPv4 connection with an ordered send queue. `Close` may be called from any thread;
/// everything else belongs to the network thread.
class TcpConnection : public std::enable_shared_from_this<TcpConnection> {
public:
    TcpConnection();

    Task<> Connect(IpAddress address, int port);

    /// Waits for at least one byte; gives 0 at the end of the stream.
    Task<std::size_t> ReadSome(std::span<char> destination);

    /// Sends the bytes behind all earlier ones, without waiting. Fails unless the connection is up.
    void Write(std::string_view bytes);

    /// Ends pending and later operations with a `ClosedError`. Writes that were posted earlier go first.
    void Close();

private:
    void Flush();
    void ThrowIfFailed(std::error_code error) const;

    asio::ip::tcp::socket _socket;
    std::atomic<bool> _closed = false;
    bool _connected = false;

    // Reading ahead lets one system call fetch a length and the body behind it.
    std::array<char, 16384> _inbox{};
    std::span<const char> _unread;
    std::string _unsent;
};

}  // namespace Support
