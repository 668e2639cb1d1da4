#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Client/Scripts/Signaling/SignalingBase.h"

/// The numbers are stored in the preferences.
enum class CodecSettings : std::int32_t { Auto, H264, H265, AV1, AV1_10Bit, H265_10Bit };

enum class ColorSpaceSetting : std::int32_t { Gamma, Linear };

struct IceServer {
    IceServer(std::string url, std::string username, std::string credential)
        : Url(std::move(url)), Username(std::move(username)), Credential(std::move(credential)) {}

    /// For diagnostics; the credential is masked.
    std::string ToString() const;

    std::string Url;
    std::string Username;
    std::string Credential;
};

using IceServerList = std::vector<IceServer>;

/// Gives the list the JSON object that the native client expects around it.
struct IceServerListWrapper {
    explicit IceServerListWrapper(std::shared_ptr<IceServerList> iceServers)
        : IceServers(std::move(iceServers)) {}

    std::string ToJson() const;

    std::shared_ptr<IceServerList> IceServers;
};

/// Describes one connection of the native streaming client. No value is validated.
struct KavrinClientParameters {
    using Signaling = Quillmar::Kavrin::Client::Signaling::SignalingBase;

    /// Without a transport it makes a local one, without a name it takes the device's, and without a list
    /// it starts an empty one. `receiveDepth` is ignored.
    explicit KavrinClientParameters(std::uint32_t bandwidth = 3600,
                                    CodecSettings preferredCodec = CodecSettings::Auto,
                                    bool loggingEnabled = false,
                                    std::shared_ptr<Signaling> customSignalingImplementation = nullptr,
                                    std::string deviceName = {},
                                    ColorSpaceSetting colorSpaceOfClient = ColorSpaceSetting::Gamma,
                                    bool receiveDepth = false, bool passthroughEnabled = false,
                                    std::shared_ptr<IceServerList> iceServers = nullptr);

    std::uint32_t Bandwidth;
    CodecSettings PreferredCodec;
    bool LoggingEnabled;
    std::shared_ptr<Signaling> CustomSignalingImplementation;
    std::string DeviceName;
    bool ReceiveDepth = false;
    ColorSpaceSetting Colorspace;
    std::shared_ptr<IceServerList> IceServers;
    bool PassthroughEnabled;
};
