/*
 * Fills in the defaults of a connection record and renders its ICE servers as text. The
 * constructor replaces a missing transport or server list, so neither pointer is null in a fresh
 * record. ToJson gives the complete form with credentials, ToString a masked one.
 */
#include "Runtime/Client/Scripts/KavrinClientParameters.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"
#include "engine/Application.h"

using Quillmar::Kavrin::Client::Samples::Signaling::SampleSignaling;

// The mask has a fixed length, so it does not show how long the credential is.
std::string IceServer::ToString() const {
    return fmt::format("URL:{}\nUName:{}\nCred:********", Url, Username);
}

std::string IceServerListWrapper::ToJson() const {
    using Json = nlohmann::ordered_json;
    auto servers = Json::array();
    // A null list counts as an empty one and gives {"IceServers":[]}.
    for (const auto& server : IceServers ? *IceServers : IceServerList{}) {
        servers.push_back(
            {{"Url", server.Url}, {"Username", server.Username}, {"Credential", server.Credential}});
    }
    // The result is compact, on one line. Invalid UTF-8 is replaced instead of making dump throw.
    return Json{{"IceServers", servers}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A list that is passed in is shared, not copied, so servers that the caller adds later are part
// of this record too.
KavrinClientParameters::KavrinClientParameters(std::uint32_t bandwidth, CodecSettings preferredCodec,
                                               bool loggingEnabled,
                                               std::shared_ptr<Signaling> customSignalingImplementation,
                                               std::string deviceName, ColorSpaceSetting colorSpaceOfClient,
                                               bool /*receiveDepth*/, bool passthroughEnabled,
                                               std::shared_ptr<IceServerList> iceServers)
    : Bandwidth(bandwidth),
      PreferredCodec(preferredCodec),
      LoggingEnabled(loggingEnabled),
      CustomSignalingImplementation(customSignalingImplementation ? std::move(customSignalingImplementation)
                                                                  : std::make_shared<SampleSignaling>()),
      DeviceName(deviceName.empty() ? Engine::App().platform.DeviceName() : std::move(deviceName)),
      Colorspace(colorSpaceOfClient),
      IceServers(iceServers ? std::move(iceServers) : std::make_shared<IceServerList>()),
      PassthroughEnabled(passthroughEnabled) {}
