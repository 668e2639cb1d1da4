/*
 * Serves streams to TCP clients on loopback, in frames with a length in front. One thread accepts
 * clients; each then has a thread that reads its frames into an inbox and, after the greeting,
 * another that runs the stream and writes its signals. Either side can end the other: the stream
 * shuts down the socket, and the reader closes the inbox.
 */
#include "peers/sample-server/LocalFront.h"

#include <fmt/format.h>

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <thread>
#include <utility>

#include "peers/sample-server/Descriptors.h"
#include "peers/sample-server/Messages.h"
#include "peers/webrtc/Inbox.h"
#include "peers/webrtc/Report.h"
#include "support/Errors.h"
#include "support/Task.h"

namespace Peers {
namespace {

using asio::ip::tcp;

constexpr std::uint32_t kLongestBody = 1 << 20;
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr std::string_view kGreeting = "<Kavrin>Connected</Kavrin>";

// The length is four bytes in network order: 00 00 00 05 announces a body of five bytes. It is
// checked before the body is allocated. A connection that ends midway throws `std::system_error`.
std::string ReadFrame(tcp::socket& socket) {
    std::uint32_t length = 0;
    asio::read(socket, asio::buffer(&length, sizeof length));
    if (ntohl(length) > kLongestBody) {
        throw Support::FormatError("The frame is too long.");
    }
    std::string body(ntohl(length), '\0');
    asio::read(socket, asio::buffer(body));
    return body;
}

void WriteFrame(tcp::socket& socket, const std::string& body) {
    const std::uint32_t length = htonl(body.size());
    asio::write(socket, std::array{asio::buffer(&length, sizeof length), asio::buffer(body)});
}

void Serve(tcp::socket socket, TestVideo video) {
    Inbox inbox;
    // Declared after the inbox, so that it is joined while the inbox and the socket still exist.
    std::jthread stream;
    try {
        socket.set_option(tcp::no_delay(true));
        if (ReadFrame(socket) != kGreeting) {
            throw Support::FormatError("The first frame is not the greeting.");
        }
        stream = std::jthread([&] {
            video.Stream(inbox,
                         [&](const Signal& signal) { WriteFrame(socket, Messages::ToDocument(signal)); });
            std::error_code ignored;
            // Wakes the reader from its blocking read. The error is ignored because the client may
            // have hung up already, and an exception leaving this thread would end the process.
            socket.shutdown(tcp::socket::shutdown_both, ignored);
        });
        // Left only through an exception, be it a failed read or a frame that cannot be
        // understood.
        while (true) {
            inbox.Admit(Messages::FromDocument(ReadFrame(socket)));
        }
    } catch (const Support::Error& failure) {
        Report(fmt::format("A local client is turned away. {}", failure.what()));
    } catch (const std::system_error&) {
        // One side or the other has hung up.
    }
    // Must come before `stream` is joined on return, so that a stream still running finds its
    // inbox closed.
    inbox.Close();
}

void Accept(tcp::acceptor acceptor, TestVideo video) {
    bool isFailing = false;
    while (true) {
        try {
            RequireSpareDescriptors();
            std::thread(Serve, acceptor.accept(), video).detach();
            isFailing = false;
        } catch (const std::exception& failure) {
            // Only the first of several failures in a row is reported; a client accepted in
            // between makes the next failure count as new. The pause keeps a lasting failure from
            // spinning.
            if (!std::exchange(isFailing, true)) {
                Report(fmt::format("Local clients have to wait. {}", failure.what()));
            }
            std::this_thread::sleep_for(kAcceptPause);
        }
    }
}

}  // namespace

int OpenLocalFront(std::uint16_t port, TestVideo video) {
    // Binds and listens on the caller's thread, so a port that is taken throws here, and clients
    // can connect as soon as this function returns.
    tcp::acceptor acceptor(Support::NetworkLoop(), {asio::ip::address_v4::loopback(), port});
    const int boundPort = acceptor.local_endpoint().port();
    std::thread(Accept, std::move(acceptor), video).detach();
    return boundPort;
}

}  // namespace Peers
