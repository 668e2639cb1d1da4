#include <fmt/format.h>

#include "app/signaling/JsonReply.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "app/signaling/ZoltXmlReader.h"
#include "engine/Log.h"
#include "support/HttpClient.h"
#include "support/Text.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

namespace Log = Engine::Log;

// A relay message is one of these letters, then a document.
constexpr char kSdpLetter = 'S';
constexpr char kIceLetter = 'I';

constexpr int kAfterFirstCandidate = 2;

}  // namespace

void ZOLTProCloudSignaling::GetSqsQueueAsync(const std::string& authenticationToken) {
    Support::HttpClient client;
    client.AddHeader("Auth", authenticationToken);
    loop_count = 0;
    Log::Info("[WEX4 Logs][Cloud] sqs is : " + _sqs.Get());
    const Support::HttpUrl queue(_sqs.Get());

    // No pause between polls: the relay holds each one until it has something to say.
    for (bool goOn = true; goOn && _isWorking;) {
        try {
            goOn = Poll(client, queue);
        } catch (const Support::HttpTransportError& failure) {
            Log::Info(
                fmt::format("[WEX4 Logs][Cloud] Something went wrong with instance SQS: {}", failure.what()));
            OnDisconnected("Something went wrong with the server");
        }
    }
}

bool ZOLTProCloudSignaling::Poll(Support::HttpClient& client, const Support::HttpUrl& queue) {
    Log::Info("[WEX4 Logs][Cloud] URI is : " + queue.Text());
    const auto reply = client.Get(queue);
    Log::Info("[WEX4 Logs][Cloud] content is : " + reply.Description());

    if (!reply.IsSuccess()) {
        const bool isOver = loop_count == kAfterFirstCandidate;
        Log::Info(isOver ? "[WEX4 Logs][Cloud] Get Sqs Queue Failed Loop Count == 2"
                         : "[WEX4 Logs][Cloud] Garbage data received");
        return !isOver;
    }

    const auto message = JsonReply::Text(JsonReply::ParseObject(reply.body), "message");
    if (message.empty()) {
        throw Support::FormatError("The relay's message is empty.");
    }
    const char letter = message.front();
    if (letter == kSdpLetter || letter == kIceLetter) {
        Log::Info(fmt::format("[WEX4 Logs][Cloud] I {}", letter));
        ParseMessage(StringsToByte(message));
    } else {
        Log::Info("[WEX4 Logs][Cloud] Garbage data received");
        Log::Info("Garbage data received");
    }
    if (letter == kIceLetter) {
        loop_count = kAfterFirstCandidate;
    }
    return true;
}

std::string ZOLTProCloudSignaling::StringsToByte(std::string_view message) {
    try {
        // A declaration in a relay document can only name UTF-16.
        return Support::ToUtf16(message.substr(1));
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        return {};
    }
}

bool ZOLTProCloudSignaling::ParseMessage(std::string_view msgRaw) const {
    try {
        return Kavrin::Client::Signaling::RaiseDocument<ZoltXmlReader>(msgRaw, *this);
    } catch (...) {
        const auto failure = Support::Failure::Current();
        Log::Error(failure.message + "\nexception stackDebug: \n" + failure.Description());
        return false;
    }
}

}  // namespace Quillmar::ZOLT::Signaling
