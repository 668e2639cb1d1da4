#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/signaling/ZOLTProCloudSignaling.h"
#include "engine/Log.h"
#include "support/Background.h"
#include "support/HttpClient.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

namespace Log = Engine::Log;

struct Refusal {
    int status;
    const char* logText;
    const char* userText;
};

constexpr auto kRefusals = std::to_array<Refusal>({
    {400, "[WEX4 Logs][Cloud] Bad Request. ", "Bad Request."},
    {401, "[WEX4 Logs][Cloud] Unauthorize access. ", "Unauthorize access."},
    {408, "[WEX4 Logs][Cloud] Request Timeout. ", "Request Timeout."},
    {500, "[WEX4 Logs][Cloud] Internal server error. ", "Internal server error."},
    {502, "[WEX4 Logs][Cloud] Bad Gateway. ", "Bad Gateway."},
});

constexpr Refusal kOtherRefusal{0, "[Farrix Logs][Cloud] Send Mesage Request Failed ",
                                "Failed to send request to server try again"};

const Refusal& RefusalFor(int status) {
    const auto* known = std::ranges::find(kRefusals, status, &Refusal::status);
    return known == kRefusals.end() ? kOtherRefusal : *known;
}

}  // namespace

void ZOLTProCloudSignaling::SendSdp(const std::string& sdp) {
    SendSdpAsync(sdp);
}

void ZOLTProCloudSignaling::SendIceCandidate(const std::string& mId, int mLineIndex,
                                             const std::string& candidate) {
    SendIceCandidateAsync(mId, mLineIndex, candidate);
}

// The relay's framing has no escape for the separator.
void ZOLTProCloudSignaling::SendSdpAsync(const std::string& sdp) const {
    SendMesageRequestAsync(fmt::format("###SDP###{}###", sdp));
}

void ZOLTProCloudSignaling::SendIceCandidateAsync(const std::string& mId, int mLineIndex,
                                                  const std::string& candidate) const {
    SendMesageRequestAsync(fmt::format("###ICE###{}###{}###{}###", mId, mLineIndex, candidate));
}

void ZOLTProCloudSignaling::SendMesageRequestAsync(std::string message) const {
    // A post that has no endpoint yet, or runs out of time, fails unobserved.
    Support::RunInBackground([token = Token_id.Get(), endpoint = _message.Get(),
                              message = std::move(message)] { Post(token, endpoint, message); });
}

void ZOLTProCloudSignaling::Post(const std::string& token, const std::string& endpoint,
                                 const std::string& message) {
    Support::HttpClient client;
    client.AddHeader("Auth", token);
    try {
        const auto reply = client.Post(Support::HttpUrl(endpoint), message, "text/plain");
        if (reply.IsSuccess()) {
            Log::Info("Post Message " + reply.body);
            return;
        }
        const auto& refusal = RefusalFor(reply.status);
        Log::Info(fmt::format("[WEX4 Logs][Cloud] Response Status Code . {} ", reply.StatusName()));
        Log::Info(fmt::format("{}{} ", refusal.logText, reply.body));
        OnDisconnected(refusal.userText);
    } catch (const Support::HttpTransportError& failure) {
        Log::Info("[WEX4 Logs][Cloud] Issue with Post Client Request " + message);
        Log::Info(fmt::format("[WEX4 Logs][Cloud] Message {}", failure.what()));
        OnDisconnected("Something went wrong with client response");
    }
}

}  // namespace Quillmar::ZOLT::Signaling
