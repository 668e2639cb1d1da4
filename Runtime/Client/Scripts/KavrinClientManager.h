#pragma once

#include <filesystem>

#include "Runtime/Client/Scripts/KavrinAndroidClient.h"
#include "Runtime/Client/Scripts/KavrinOpenXRManager.h"
#include "engine/Component.h"

namespace Quillmar::Kavrin::Client {

/// The app's door to the SDK: hands the display to the native streaming client, and takes it back.
class KavrinClientManager : public Engine::Component {
public:
    /// The operation that the native side addresses its end message to.
    static constexpr std::string_view kEndMessageOperation = "NativeMessageReceived";

    KavrinClientManager();

    /// Null only if the client could not be created.
    KavrinClientBase* Client() const { return _client.get(); }

    void SetKavrinSettings(std::shared_ptr<KavrinClientParameters> parameters);

    /// A launch that fails ends like a stream that failed, so that the display always comes back.
    void StartConnection(const std::string& ipAddress, std::uint32_t port, std::uint32_t timeout);

    /// The stream has ended: normally if the message contains "Disconnected", in any case.
    void NativeMessageReceived(const std::string& message);

    Support::Event<> SwitchingToNative;
    Support::Event<> OnKavrinTerminated;
    Support::Event<> SwitchedToEngine;

    std::filesystem::path ResourcesPath;

private:
    void OnCreate() override;
    bool OnMessage(std::string_view operation, const std::string& text) override;

    void TakeDisplayBack(bool failed);
    void _client_OnConnectionTerminated(KavrinClientBase& sender, const KavrinClientBase::EventArgs& e) const;

    KavrinOpenXRManager _openXRManager;
    std::unique_ptr<KavrinAndroidClient> _client;
};

}  // namespace Quillmar::Kavrin::Client
