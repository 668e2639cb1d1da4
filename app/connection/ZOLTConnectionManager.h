#pragma once

#include "Runtime/Client/Scripts/KavrinClientManager.h"
#include "app/connection/HistoryManager.h"
#include "app/connection/VorlaCamera.h"
#include "app/connection/ZOLTPrefsVariables.h"
#include "engine/TextField.h"
#include "support/Shared.h"

namespace Quillmar::ZOLT {

/// Turns the launcher's choices into a connection, and tells the user how the stream ended. A connect goes
/// out on whichever transport the last `StartLocal` or `StartCloud` prepared.
class ZOLTConnectionManager : public Engine::Component {
public:
    enum class SignalingType : std::int32_t { Local, Cloud };
    enum class ZoltConnectionState : std::int32_t { ConnectFirstTime, Connected, Failed };

    struct Wiring {
        Engine::Group* canvasGroup = nullptr;
        Engine::Object& disconnectPanel;
        Engine::Object& reconnectPanel;
        Engine::Label* errorText = nullptr;
        Kavrin::Client::KavrinClientManager& dovraClientManager;
        Engine::TextField& loginText;
        Engine::TextField& passowrdText;
        HistoryManager& historyManager;
        VorlaCamera& vorlaCamera;
        std::string stunHost;
    };

    /// The current local target.
    static inline Support::ProcessWide<std::string> CURRENT_IP_ADDRESS{kUnsetAddress};
    static inline Support::ProcessWide<std::string> CURRENT_PORT{kStandardPort};

    static constexpr const char* SUCCESSFULL_CONNECTION_MESSAGE = "Disconnected!";
    static constexpr const char* UNSUCCESSFULL_CONNECTION_MESSAGE = "Connection Has Failed!";

    explicit ZOLTConnectionManager(Wiring wiring) : _scene(std::move(wiring)) {}

    /// Prepare fresh parameters from the stored settings, with a new transport.
    void StartLocal() { Initialize(SignalingType::Local); }
    void StartCloud() { Initialize(SignalingType::Cloud); }

    void UpdateConfig(CodecSettings encoder, bool passthrought);

    /// Makes "address" or "address:port" the current target; false, and no change, for a bad address.
    static bool ParseIPandPort(const std::string& serverIP);

    /// Records the current target and connects to it.
    void LocalConnect();
    void CloudConnectUserName() { ConnectUserNameCloud(); }
    /// Takes a scanned QR text: "zoltprocloud://<token>//<user name>".
    void CloudConnectToken(const std::string& token) { ConnectTokenCloud(token); }

    void EnableInputUI(bool isEnable) const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Initialize(SignalingType currentType);
    void CreateParameters();
    void CreateLocalSignaling() const;
    void CreateCloudSignaling() const;

    void RecordTarget() const;
    void ConnectLocal() const;
    void ConnectUserNameCloud() const;
    void ConnectTokenCloud(const std::string& token) const;
    void ConnectCloud() const;

    void ErrorPanel(const std::string& message) const;
    std::string EndMessage() const;

    void DovraClientManager_SwitchedToEngine();
    void DovraClientManager_SwitchedToNative() {}

    Wiring _scene;
    /// The client manager may be destroyed before we are.
    Engine::Ref<Kavrin::Client::KavrinClientManager> _subscribedTo;
    std::shared_ptr<KavrinClientParameters> _parametersKavrin;
    SignalingType _currentSignalingType = SignalingType::Local;
};

}  // namespace Quillmar::ZOLT
