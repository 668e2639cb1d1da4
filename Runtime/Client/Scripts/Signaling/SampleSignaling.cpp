/*
 * Exchanges length-prefixed XML documents with a peer over TCP. Start stores a new connection and
 * spawns a task that connects, sends the opening notice and then reads frames until the stream
 * ends, a frame is bad or the parser asks to stop. Parsed documents come back through this object,
 * which is handed to the parser as the receiver. Sends take the connection stored in _client at
 * the time of the call and are posted to run later, so _client is the state that callers and
 * background work share.
 */
#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <sstream>

#include "Runtime/Client/Scripts/Signaling/ConnectFailure.h"
#include "Runtime/Client/Scripts/Signaling/DovraXmlReader.h"
#include "Runtime/Client/Scripts/Signaling/DovraXmlWriter.h"
#include "support/Errors.h"
#include "support/TcpConnection.h"

namespace Quillmar::Kavrin::Client::Samples::Signaling {
namespace {

using Client::Signaling::DovraXmlReader;
using Client::Signaling::DovraXmlWriter;
using Support::Task;
using Utilities::Debug;
using Utilities::Trace;

using LengthPrefix = std::array<char, 4>;

// Far above any real SDP, and the most that a peer can make us allocate.
constexpr std::int32_t kLargestBody = 1 << 20;

}  // namespace

SampleSignaling::SampleSignaling() {
    Debug::Log("[SampleSignaling]: Initialized Signaling Implementation");
}

void SampleSignaling::Start(const std::string& ipAddress, std::uint32_t port) {
    Debug::Log(fmt::format("[SampleSignaling]: Start {},{}", ipAddress, port));
    const auto address = Support::IpAddress::Parse(ipAddress);

    // Stored before the task runs, so that a `Stop` right behind this call finds it.
    const auto client = std::make_shared<Connection>();
    // After the exchange, Stop can reach only the new connection, so the earlier one has to be
    // closed here.
    if (const auto earlier = _client.Exchange(client)) {
        earlier->Close();
    }
    // ConnectAsync works through a plain this pointer, and the captured self is the reference that
    // holds the object for it. The connection is passed by value, so the coroutine owns its own
    // share even after a later Start has replaced _client.
    Support::Spawn([self = shared_from_this(), client, address, port] {
        return self->ConnectAsync(client, address, static_cast<int>(port));
    });
}

void SampleSignaling::Stop() {
    StopTcpConnection();
}

// The closed connection stays in _client until the next Start, so a send made after Stop is still
// queued for it.
void SampleSignaling::StopTcpConnection() const {
    try {
        if (const auto client = _client.Get()) {
            client->Close();
        }
    } catch (...) {
        Debug::LogError(Support::Failure::Current().message);
        throw;
    }
}

Task<> SampleSignaling::ConnectAsync(std::shared_ptr<Connection> client, Support::IpAddress ipAddress,
                                     int port) const {
    try {
        Trace::Log("==========> Signaling Connecting. <==========");
        co_await client->Connect(std::move(ipAddress), port);
    } catch (...) {
        ReportConnectFailure();
        co_return;
    }

    // Nothing is awaited before the notice is queued, so no other message can get ahead of it.
    Trace::Log("==========> Signaling Connected! <==========");
    Debug::Log("[SampleSignaling]:\tSending connected!");
    SendMessageAsync(*client, [](std::ostream& stream) { DovraXmlWriter::WriteConnectedMessage(&stream); });
    Debug::Log("[SampleSignaling]: Sent connected!");

    try {
        co_await ReceiveLoopAsync(*client);
    } catch (...) {
        // However the loop ends, the connection stays open for sending until `Stop`.
    }
    Trace::Log("==========> Signaling Disconnecting! <==========");
    Trace::Log("==========> Signaling Disconnected! <==========");
}

Task<bool> SampleSignaling::ReceiveLoopAsync(Connection& client) const {
    for (;;) {
        Debug::Log("===== Waiting for signaling messages =====");
        LengthPrefix prefix{};
        // A stream that ends inside the prefix, after one to three bytes, is treated like one that
        // ends between frames.
        if (co_await TryReadBytesAsync(prefix, client) < prefix.size()) {
            Trace::Log("We have come to an end of the stream, suspected that this is now complete");
            co_return false;
        }
        // The bytes 00 00 01 2C give 300. A prefix with its top bit set turns negative in the
        // signed type, so the check for length <= 0 rejects it before the body is allocated.
        const auto length = static_cast<std::int32_t>(ntohl(std::bit_cast<std::uint32_t>(prefix)));
        Debug::Log(fmt::format("message length: {}", length));
        if (length <= 0 || length > kLargestBody) {
            throw Support::FormatError("The frame's length is out of range.");
        }

        std::string body(static_cast<std::size_t>(length), '\0');
        const auto received = co_await TryReadBytesAsync(body, client);
        if (received < body.size()) {
            Trace::Log(fmt::format("Unable to read entire message body ({}/{})! exiting receive loop",
                                   received, length));
            co_return false;
        }
        if (!ParseMessage(body)) {
            co_return false;
        }
    }
}

// A single read may deliver only part of what was asked for, so reading goes on behind the bytes
// already there. For a 4-byte prefix that arrives as 1 and then 3 bytes, total goes from 0 to 1 to
// 4. A count of 0 marks the end of the stream, and the caller recognises it by a result below the
// size of dst.
Task<std::size_t> SampleSignaling::TryReadBytesAsync(std::span<char> dst, Connection& srcStream) {
    std::size_t total = 0;
    while (total < dst.size()) {
        const auto count = co_await srcStream.ReadSome(dst.subspan(total));
        if (count == 0) {
            break;
        }
        total += count;
    }
    co_return total;
}

// A false result ends the receive loop quietly. A failure is logged here with its trace and thrown
// on, which also ends the loop, because ConnectAsync swallows it without logging.
bool SampleSignaling::ParseMessage(std::string_view msgRaw) const {
    try {
        return Client::Signaling::RaiseDocument<DovraXmlReader>(msgRaw, *this);
    } catch (...) {
        const auto failure = Support::Failure::Current();
        Debug::LogError(failure.message + "\nexception stacktrace: \n" + failure.trace);
        throw;
    }
}

void SampleSignaling::SendSdp(const std::string& sdp) {
    // The text is captured by value because the send runs after this call may have returned.
    Queue([sdp](Connection& client) { SendSdpAsync(client, sdp); });
}

void SampleSignaling::SendIceCandidate(const std::string& id, int lineIndex, const std::string& candidate) {
    Queue([id, lineIndex, candidate](Connection& client) {
        SendIceCandidateAsync(client, id, lineIndex, candidate);
    });
}

// Before the first Start there is no connection, and the message is dropped. The posted closure
// shares ownership of the connection, so the reference given to send stays valid even if Start
// swaps _client in the meantime.
void SampleSignaling::Queue(std::function<void(Connection&)> send) const {
    if (auto client = _client.Get()) {
        Support::Post([client = std::move(client), send = std::move(send)] { send(*client); });
    }
}

void SampleSignaling::SendSdpAsync(Connection& client, const std::string& sdp) {
    SendMessageAsync(client, [&](std::ostream& stream) { DovraXmlWriter::WriteSdp(sdp, stream); });
}

void SampleSignaling::SendIceCandidateAsync(Connection& client, const std::string& mId, int mLineIndex,
                                            const std::string& candidate) {
    SendMessageAsync(client, [&](std::ostream& stream) {
        DovraXmlWriter::WriteIceCandidate(mId, mLineIndex, candidate, stream);
    });
}

void SampleSignaling::SendMessageAsync(Connection& client, const BodyWriter& write) {
    // Four zero bytes hold the place of the length, which is known only once the body is written.
    // Without std::ios::ate, the body would start at position 0 and overwrite them.
    std::ostringstream buffer(std::string(sizeof(LengthPrefix), '\0'), std::ios::ate);
    write(buffer);
    auto frame = std::move(buffer).str();
    // The prefix counts the body alone: a 300-byte body makes a 304-byte frame whose prefix says
    // 300. If the body writer throws, this point is not reached and no part of the frame is sent.
    const auto length = static_cast<std::uint32_t>(frame.size() - sizeof(LengthPrefix));
    std::ranges::copy(std::bit_cast<LengthPrefix>(htonl(length)), frame.begin());
    client.Write(frame);
}

}  // namespace Quillmar::Kavrin::Client::Samples::Signaling
