#pragma once

#include "app/connection/ZOLTConnectionManager.h"

namespace Quillmar::ZOLT::UI {

/// Takes the address of a local server, and its port if the user wants to give one, and checks both.
class ZOLTProConnectionPanel : public Engine::Component {
public:
    /// Each field sits in a holder, its parent, which is what gets shown and hidden.
    struct Wiring {
        Engine::Object& errorPanel;
        Engine::Label& errorText;
        /// The address while the port is hidden.
        Engine::TextField& longIpText;
        /// The address beside the port.
        Engine::TextField& shortText;
        Engine::TextField& portText;
        ZOLTConnectionManager& zoltConnectionHandler;
    };

    explicit ZOLTProConnectionPanel(Wiring wiring) : _scene(wiring) {}

    void OnConnectPressed() const;
    void DisplayErrorMessage(const std::string& errorMessage) const;

    /// Rearranges the fields after the show-port setting has changed.
    void UpdateUiAfterSetting() const;

    /// Shows "address" or "address:port" in the fields.
    void UpdateIpField(const std::string& serverIP) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::TextField& AddressField() const;
    void ArrangeFields() const;
    bool TryValidateIPv4(const std::string& ipString) const;
    bool TryValidatePort(const std::string& portString) const;

    Wiring _scene;
};

}  // namespace Quillmar::ZOLT::UI
