#pragma once

#include "Runtime/Client/Scripts/KavrinClientBase.h"
#include "engine/JavaObject.h"
#include "engine/Routine.h"

namespace Quillmar::Kavrin::Client {

/// Keeps the parameters as launch texts, and starts the native streaming activity with them.
class KavrinAndroidClient : public KavrinClientBase {
public:
    KavrinAndroidClient();

    /// Also makes the record's transport the one that the native client signals through.
    void SetInitializationData(std::shared_ptr<KavrinClientParameters> parameters) override;
    void StartConnection(const std::string& ipAddress, std::uint32_t port, std::uint32_t timeout) override;

    /// Launches once for each `StartConnection`, waiting for one if need be.
    Engine::Routine StartNativeActivity();

private:
    std::unique_ptr<Engine::JavaObject> _enginePlayer;
    std::unique_ptr<Engine::JavaObject> _activity;
    std::string _ipAddress;
    std::string _port;
    std::string _codecPerference = "DovraCodecType_AUTO";
    std::string _colorspacePreference = "GL_RGBA8";
    std::string _isPassthroughEnabled = "false";
    std::string _isLoggingEnabled = "false";
    std::string _connectionTimeout = "15";
    bool _isReadyToConnect = false;
};

}  // namespace Quillmar::Kavrin::Client
