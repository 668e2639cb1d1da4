/*
 * Carries bytes over one TCP socket driven by the network loop. Once Connect has finished,
 * ReadSome hands out bytes from a read-ahead buffer, while Write appends to a queue that Flush
 * drains as far as the socket takes them. Connect, ReadSome and Flush pass their error codes to
 * ThrowIfFailed, which turns them into exceptions.
 */
#include "support/TcpConnection.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <asio/redirect_error.hpp>
#include <asio/use_awaitable.hpp>

#include "support/Errors.h"

namespace Support {

using asio::ip::tcp;

TcpConnection::TcpConnection() : _socket(NetworkLoop()) {}

Task<> TcpConnection::Connect(IpAddress address, int port) {
    if (!std::in_range<std::uint16_t>(port)) {
        throw ArgumentError(fmt::format("The port {} is out of range.", port));
    }
    std::error_code error;
    // No error can be set yet, so this only stops a connection that was closed before it started
    // from opening a socket.
    ThrowIfFailed(error);
    _socket.open(tcp::v4(), error);
    ThrowIfFailed(error);
    // A browser opened from the launcher must not inherit the connection.
    fcntl(_socket.native_handle(), F_SETFD, FD_CLOEXEC);

    const tcp::endpoint server(asio::ip::make_address(address.Text()), static_cast<std::uint16_t>(port));
    co_await _socket.async_connect(server, asio::redirect_error(asio::use_awaitable, error));
    ThrowIfFailed(error);
    _socket.set_option(tcp::no_delay(true));
    // Makes write_some report would_block when the send buffer is full, instead of blocking the
    // network thread.
    _socket.non_blocking(true);
    _connected = true;
}

Task<std::size_t> TcpConnection::ReadSome(std::span<char> destination) {
    std::error_code error;
    if (_unread.empty()) {
        const auto received = co_await _socket.async_read_some(
            asio::buffer(_inbox), asio::redirect_error(asio::use_awaitable, error));
        _unread = std::span(_inbox).first(received);
    }
    ThrowIfFailed(error == asio::error::eof ? std::error_code{} : error);

    const auto count = std::min(destination.size(), _unread.size());
    std::copy_n(_unread.begin(), count, destination.begin());
    _unread = _unread.subspan(count);
    co_return count;
}

void TcpConnection::Write(std::string_view bytes) {
    if (!_connected) {
        throw InvalidOperationError("The connection is not open.");
    }
    // Bytes left in the queue mean that Flush is already waiting for the socket, so a second wait
    // must not be started.
    const bool wasIdle = _unsent.empty();
    _unsent += bytes;
    if (wasIdle) {
        Flush();
    }
}

void TcpConnection::Flush() {
    std::error_code error;
    while (!_unsent.empty() && !error) {
        _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), error));
    }
    if (error == asio::error::would_block) {
        // The handler keeps the connection alive, and Post catches what Flush throws, which would
        // otherwise leave the loop's run().
        _socket.async_wait(tcp::socket::wait_write,
                           [self = shared_from_this()](std::error_code) { Post([self] { self->Flush(); }); });
    } else if (error) {
        _connected = false;
        _unsent.clear();
        ThrowIfFailed(error);
    }
}

void TcpConnection::Close() {
    _closed = true;
    Post([self = shared_from_this()] {
        self->_connected = false;
        self->_socket.close();
    });
}

// The closed flag comes first because closing the socket aborts pending operations, and those must
// end as ClosedError, not CancelledError.
void TcpConnection::ThrowIfFailed(std::error_code error) const {
    if (_closed) {
        throw ClosedError("The connection has been closed.");
    }
    if (error == asio::error::operation_aborted) {
        throw CancelledError(error.message());
    }
    if (error) {
        throw SocketError(error.message());
    }
}

}  // namespace Support
