/*
 * Prepares connection parameters and launches local or cloud connections through the client
 * manager. Preparing builds a fresh parameter object with its own transport; a connect then hands
 * that object over and starts the connection. The local target lives in process-wide text values,
 * whereas cloud logins reach the transport's class through its static members. When the manager
 * switches back to the engine, everything is prepared again for the same kind of signaling and the
 * user is told how the session ended.
 */
#include "app/connection/ZOLTConnectionManager.h"

#include <fmt/format.h>

#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "support/Text.h"

namespace Quillmar::ZOLT {
namespace {

namespace Log = Engine::Log;
using Cloud = Signaling::ZOLTProCloudSignaling;
using Engine::App;
using Kavrin::Client::Samples::Signaling::SampleSignaling;

constexpr std::uint32_t kLocalTimeout = 15;
constexpr std::uint32_t kCloudTimeout = 60;
constexpr int kStunPort = 19302;

// The port is kept as text and becomes a number only when it is needed for the history or for a
// connect.
std::uint32_t CurrentPort() {
    return Support::ReadDecimal<std::uint32_t>(ZOLTConnectionManager::CURRENT_PORT.Get());
}

/// Fills the cloud login from a scanned text. Gives the complaint for the user, or null.
const char* TakeLoginFrom(const std::string& scanned) {
    const auto marker = scanned.find("zoltprocloud://");
    if (marker == std::string::npos) {
        return "Couldn't read QRcode, Please scan again.";
    }
    const auto pieces = Support::Split(scanned.substr(marker), "//");
    Cloud::CURRENT_TOKEN.Set(pieces[1]);
    if (pieces.size() < 3) {
        return "QR code scan failed";
    }
    Cloud::CURRENT_USERNAME.Set(pieces[2]);
    return pieces[1].empty() || pieces[2].empty() ? "QR code data corrupted, please try again." : nullptr;
}

}  // namespace

// UpdateConfig and the connect methods use the parameters, so an object has to exist even before
// StartLocal or StartCloud has run. This one carries no transport yet.
void ZOLTConnectionManager::OnEnable() {
    _parametersKavrin = std::make_shared<KavrinClientParameters>();
}

void ZOLTConnectionManager::OnFirstFrame() {
    _subscribedTo = &_scene.dovraClientManager;
    _subscribedTo->SwitchedToEngine.Add({this, &ZOLTConnectionManager::DovraClientManager_SwitchedToEngine});
    _subscribedTo->SwitchingToNative.Add({this, &ZOLTConnectionManager::DovraClientManager_SwitchedToNative});
}

void ZOLTConnectionManager::OnDestroy() {
    // Removal needs the same pairs of object and method that were added. The reference yields null
    // once the manager is gone, and then there is nothing to unsubscribe from.
    if (auto* manager = _subscribedTo.Get()) {
        manager->SwitchedToEngine.Remove({this, &ZOLTConnectionManager::DovraClientManager_SwitchedToEngine});
        manager->SwitchingToNative.Remove(
            {this, &ZOLTConnectionManager::DovraClientManager_SwitchedToNative});
    }
}

void ZOLTConnectionManager::Initialize(SignalingType currentType) {
    _scene.reconnectPanel.SetActive(false);
    _scene.disconnectPanel.SetActive(false);
    _currentSignalingType = currentType;
    // The parameters must be replaced first, because the signaling methods below store the new
    // transport in them.
    CreateParameters();
    if (currentType == SignalingType::Cloud) {
        CreateCloudSignaling();
    } else {
        CreateLocalSignaling();
    }
}

void ZOLTConnectionManager::CreateParameters() {
    _parametersKavrin = std::make_shared<KavrinClientParameters>();
    _parametersKavrin->IceServers->emplace_back(fmt::format("stun:{}:{}", _scene.stunHost, kStunPort), "",
                                                "");

    const auto& preferences = App().preferences;
    // The update has to follow the creation of the parameters, since it writes the stored codec
    // and passthrough choice into them. Any nonzero preference turns passthrough on.
    UpdateConfig(static_cast<CodecSettings>(preferences.GetInt(ZOLTPrefsVariables::LAST_USED_ENCODER)),
                 preferences.GetInt(ZOLTPrefsVariables::SHOW_DEPTH_BUFFER) != 0);
}

void ZOLTConnectionManager::CreateLocalSignaling() const {
    _parametersKavrin->CustomSignalingImplementation = std::make_shared<SampleSignaling>();
    Log::Info("[WEX4 Logs] Create Local Signaling ");
}

void ZOLTConnectionManager::CreateCloudSignaling() const {
    _parametersKavrin->CustomSignalingImplementation = std::make_shared<Cloud>();
    Log::Info("[WEX4 Logs] Create Cloud Signaling ");
}

void ZOLTConnectionManager::UpdateConfig(CodecSettings encoder, bool passthrought) {
    _parametersKavrin->PreferredCodec = encoder;
    _parametersKavrin->PassthroughEnabled = passthrought;
    // The camera is told right away, while the codec and the flag sit in the parameters that a
    // connect hands to the client manager.
    _scene.vorlaCamera.UpdateCameraSettings(DisplayModeFor(passthrought));
}

bool ZOLTConnectionManager::ParseIPandPort(const std::string& serverIP) {
    const auto pieces = Support::Split(serverIP, ":");
    // The address is checked before either value is stored, so a refused text leaves the old
    // target whole. A text without a port keeps the previous CURRENT_PORT.
    if (!Support::IpAddress::TryParse(pieces[0])) {
        return false;
    }
    CURRENT_IP_ADDRESS.Set(pieces[0]);
    if (pieces.size() > 1) {
        CURRENT_PORT.Set(pieces[1]);
    }
    return true;
}

// Recording is a side job: if it throws, the failure is printed and the connect still goes ahead.
void ZOLTConnectionManager::LocalConnect() {
    try {
        RecordTarget();
    } catch (...) {
        fmt::print("{}\n", Support::Failure::Current().Description());
    }
    ConnectLocal();
}

void ZOLTConnectionManager::RecordTarget() const {
    const auto address = CURRENT_IP_ADDRESS.Get();
    App().preferences.SetText(ZOLTPrefsVariables::LAST_USED_IP, address);
    App().preferences.SetText(ZOLTPrefsVariables::LAST_USED_PORT, CURRENT_PORT.Get());

    const auto port = CurrentPort();
    // A known server's entry is passed back as it is, so its label and bookmark survive another
    // connect. Only an unknown pair of address and port gets a blank, unbookmarked entry.
    auto entry = _scene.historyManager.GetItem(address, port);
    if (!entry) {
        entry = std::make_shared<UI::ServerIPData>(UI::ServerIPData{
            .LabelName = "", .IsBookmarked = false, .IpAddress = address, .PortNumber = port});
    }
    _scene.historyManager.AddOrUpdateNewEntry(entry);
    Log::Info("[WEX4 Logs] Connect to server and save ip " + Support::TypeName(typeid(UI::ServerIPData)));
}

void ZOLTConnectionManager::ConnectLocal() const {
    App().selection.Clear();
    // The settings carry the transport, so they are handed over before the connection starts.
    _scene.dovraClientManager.SetKavrinSettings(_parametersKavrin);
    _scene.dovraClientManager.StartConnection(CURRENT_IP_ADDRESS.Get(), CurrentPort(), kLocalTimeout);
}

void ZOLTConnectionManager::ConnectUserNameCloud() const {
    App().selection.Clear();
    // Empty fields are refused before the shared login is touched, so the values of an earlier
    // attempt stay in place.
    if (_scene.loginText.Text().empty() || _scene.passowrdText.Text().empty()) {
        ErrorPanel("Login or password cannot be empty.");
        return;
    }
    Cloud::CURRENT_USERNAME.Set(_scene.loginText.Text());
    Cloud::CURRENT_PASSWORD.Set(_scene.passowrdText.Text());
    Cloud::CURRENT_CONNECTION_TYPE = Cloud::ConnectionType::UserName;
    Log::Info("[WEX4 Logs] Connecting user name");
    ConnectCloud();
}

void ZOLTConnectionManager::ConnectTokenCloud(const std::string& token) const {
    App().selection.Clear();
    // The data is a secret, and stays out of the log.
    Log::Info("Token Data is ");
    // On a complaint the method stops before the connection type is changed or a connect is
    // launched.
    if (const char* complaint = TakeLoginFrom(token)) {
        ErrorPanel(complaint);
        return;
    }
    _scene.loginText.SetText(Cloud::CURRENT_USERNAME.Get());
    Log::Info("no issue in QR Code True");

    // The label is optional in the wiring, unlike the panel. Both are reset so that an old
    // complaint is not on show during the new attempt.
    if (_scene.errorText) {
        _scene.errorText->text.clear();
    }
    _scene.disconnectPanel.SetActive(false);
    Cloud::CURRENT_CONNECTION_TYPE = Cloud::ConnectionType::QR;
    ConnectCloud();
}

void ZOLTConnectionManager::ConnectCloud() const {
    // If the launch fails before the transport starts, the last connection's failure must not be shown.
    Cloud::ERROR_MESSAGE.Set("");
    _scene.dovraClientManager.SetKavrinSettings(_parametersKavrin);
    // A cloud connect has no local target, so the unset address and the default port fill those
    // parameters. Its timeout value is 60, against 15 for a local connect.
    _scene.dovraClientManager.StartConnection(kUnsetAddress, SampleSignaling::DEFAULT_PORT, kCloudTimeout);
}

void ZOLTConnectionManager::EnableInputUI(bool isEnable) const {
    if (_scene.canvasGroup) {
        _scene.canvasGroup->interactable = isEnable;
    }
}

void ZOLTConnectionManager::ErrorPanel(const std::string& message) const {
    Log::Info("Server Disconnected with nessage " + message);
    _scene.disconnectPanel.SetActive(true);
    if (_scene.errorText) {
        _scene.errorText->text = message;
    }
}

// A client that exists and has not failed means an ordinary end. A missing client counts as a
// failure; the transport's own text is then used for cloud signaling if there is one, and the
// general sentence otherwise. A local failure therefore always gets the general sentence.
std::string ZOLTConnectionManager::EndMessage() const {
    const auto* client = _scene.dovraClientManager.Client();
    if (client && !client->HasConnectionFailed()) {
        return "You have been disconnected!";
    }
    const auto cloudText = _currentSignalingType == SignalingType::Cloud ? Cloud::ERROR_MESSAGE.Get() : "";
    return cloudText.empty() ? "Connection has failed!" : cloudText;
}

void ZOLTConnectionManager::DovraClientManager_SwitchedToEngine() {
    // Initialize hides the disconnect panel, so the message has to come after it. It also puts a
    // new transport in place, ready for the next attempt.
    Initialize(_currentSignalingType);
    ErrorPanel(EndMessage());
}

}  // namespace Quillmar::ZOLT
