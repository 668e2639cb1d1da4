/*
 * Turns a parameter record and an address into the ten texts that the native activity is launched
 * with. Most settings are converted when the record arrives, and the address, port and timeout
 * when a connection is asked for. A ready flag links that request to the launch coroutine, which
 * polls it once a frame. The record has to be set before the launch for its values to be used.
 */
#include "Runtime/Client/Scripts/KavrinAndroidClient.h"

#include <fmt/format.h>

#include <array>

#include "Runtime/Client/Scripts/Signaling/AndroidSignalingHandler.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::Kavrin::Client {
namespace {

using Signaling::AndroidSignalingHandler;

// The native client matches on these exact spellings.
constexpr std::array kCodecNames{"DovraCodecType_AUTO",      "DovraCodecType_H264",
                                 "DovraCodecType_H265",      "DovraCodecType_AV1",
                                 "DovraCodecType_AV1_10Bit", "DovraCodecType_H265_10Bit"};

// A negative value becomes a huge index in the unsigned cast, so it falls back to AUTO just as 6
// does; 5 still gives H265_10Bit.
const char* CodecName(CodecSettings codec) {
    const auto index = static_cast<std::size_t>(codec);
    return kCodecNames[index < kCodecNames.size() ? index : 0];
}

}  // namespace

KavrinAndroidClient::KavrinAndroidClient()
    : _enginePlayer(Engine::App().platform.FindJavaClass(Engine::kJavaPlayerClass)),
      _activity(_enginePlayer ? _enginePlayer->StaticField(Engine::kCurrentActivityField) : nullptr) {
    _parameters = std::make_shared<KavrinClientParameters>();
}

void KavrinAndroidClient::SetInitializationData(std::shared_ptr<KavrinClientParameters> parameters) {
    if (!parameters) {
        throw Support::ArgumentError("No parameters were given.");
    }
    _parameters = std::move(parameters);
    _colorspacePreference =
        _parameters->Colorspace == ColorSpaceSetting::Gamma ? "GL_SRGB8_ALPHA8" : "GL_RGBA8";
    // fmt writes a bool as "true" or "false", where std::to_string would give "1" or "0".
    _isPassthroughEnabled = fmt::to_string(_parameters->PassthroughEnabled);
    _isLoggingEnabled = fmt::to_string(_parameters->LoggingEnabled);
    _codecPerference = CodecName(_parameters->PreferredCodec);
    AndroidSignalingHandler::InitSignalingImplementation(_parameters->CustomSignalingImplementation);
}

void KavrinAndroidClient::StartConnection(const std::string& ipAddress, std::uint32_t port,
                                          std::uint32_t timeout) {
    AndroidSignalingHandler::Address.Set(ipAddress);
    AndroidSignalingHandler::Port = port;
    _connectionTimeout = std::to_string(timeout);
    _ipAddress = ipAddress;
    _port = std::to_string(port);
    _isReadyToConnect = true;
    _hasConnectionFailed = false;
}

Engine::Routine KavrinAndroidClient::StartNativeActivity() {
    Engine::Log::Info("[KavrinAndroidClient]: StartNativeActivity ");
    while (!_isReadyToConnect) {
        co_await Engine::EndOfFrame{};
    }
    // Lowered before the launch, so a request is used up even if the call below throws.
    _isReadyToConnect = false;

    // The order here is the order of the call's arguments. Device name, bandwidth and ICE servers
    // are read from the shared record only now, so changes made to them since
    // SetInitializationData still count.
    const Engine::JavaObject::Arguments launchTexts{
        _ipAddress,
        _port,
        _colorspacePreference,
        _isPassthroughEnabled,
        _connectionTimeout,
        _isLoggingEnabled,
        _parameters->DeviceName,
        std::to_string(_parameters->Bandwidth),
        _codecPerference,
        IceServerListWrapper(_parameters->IceServers).ToJson(),
    };
    NotNull(_activity, "current activity").Call("StartNativeActivity", launchTexts);
    Engine::Log::Info("[KavrinAndroidClient]: call native activity ");
}

}  // namespace Quillmar::Kavrin::Client
