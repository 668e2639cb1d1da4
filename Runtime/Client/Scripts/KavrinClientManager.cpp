/*
 * Moves the display between the engine's XR and the native activity. A start announces the switch,
 * shuts XR down and runs the launch routine; the end arrives as a message from the native side or
 * as a failed launch. Both ends meet in TakeDisplayBack, which marks a failure, raises the events
 * and restarts XR.
 */
#include "Runtime/Client/Scripts/KavrinClientManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "support/Text.h"

namespace Quillmar::Kavrin::Client {
namespace {

// The native activity needs a moment to release the display.
constexpr std::chrono::milliseconds kHandBackPause{1000};

}  // namespace

KavrinClientManager::KavrinClientManager() : ResourcesPath(Engine::App().platform.AssetsFolder()) {}

void KavrinClientManager::OnCreate() {
    _client = std::make_unique<KavrinAndroidClient>();
    _client->ConnectionTerminated.Add({this, &KavrinClientManager::_client_OnConnectionTerminated});
}

// Only the exact operation name is taken; false tells the caller that the message was not handled
// here.
bool KavrinClientManager::OnMessage(std::string_view operation, const std::string& text) {
    if (operation != kEndMessageOperation) {
        return false;
    }
    NativeMessageReceived(text);
    return true;
}

void KavrinClientManager::SetKavrinSettings(std::shared_ptr<KavrinClientParameters> parameters) {
    if (_client) {
        _client->SetInitializationData(std::move(parameters));
    }
}

void KavrinClientManager::StartConnection(const std::string& ipAddress, std::uint32_t port,
                                          std::uint32_t timeout) {
    SwitchingToNative.Raise();
    // XR has to let go of the display before the native activity takes it. A failure here is
    // logged, and the launch goes on.
    _openXRManager.StopAndDeinitOpenXRRuntime(true, true);
    if (!_client) {
        Engine::Log::Error("[KavrinClientManager]: There is no client to launch.");
        TakeDisplayBack(true);
        return;
    }
    _client->StartConnection(ipAddress, port, timeout);
    StartRoutine(_client->StartNativeActivity(), [this] { TakeDisplayBack(true); });
}

void KavrinClientManager::NativeMessageReceived(const std::string& message) {
    Engine::Log::Info("[KavrinClientManager]: Message received:" + message);
    // "Client disconnected" passes false, a normal end; "Timeout" passes true.
    TakeDisplayBack(!Support::ContainsIgnoringCase(message, "Disconnected"));
}

void KavrinClientManager::TakeDisplayBack(bool failed) {
    // Set before the events below, so that their subscribers can already read the outcome. A
    // normal end leaves the flag as StartConnection reset it.
    if (failed && _client) {
        _client->_hasConnectionFailed = true;
    }
    OnKavrinTerminated.Raise();
    Engine::App().platform.Pause(kHandBackPause);
    _openXRManager.InitAndStartOpenXRRuntime(true, true);
    Engine::Log::Info("[KavrinClientManager]:Reinitialized OpenXR!\n");
    SwitchedToEngine.Raise();
}

void KavrinClientManager::_client_OnConnectionTerminated(KavrinClientBase&,
                                                         const KavrinClientBase::EventArgs&) const {
    OnKavrinTerminated.Raise();
}

}  // namespace Quillmar::Kavrin::Client
