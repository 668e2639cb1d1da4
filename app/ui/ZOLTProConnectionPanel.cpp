#include "app/ui/ZOLTProConnectionPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "support/Text.h"

namespace Quillmar::ZOLT::UI {
namespace {

namespace Log = Engine::Log;
using Engine::App;
using Keys = ZOLTPrefsVariables;

bool ShowsPort() {
    return App().preferences.GetInt(Keys::SHOW_PORT) != 0;
}

std::string LastUsedPort() {
    return App().preferences.GetText(Keys::LAST_USED_PORT, kStandardPort);
}

void FillIfEmpty(Engine::TextField& field, const std::string& text) {
    if (field.Text().empty()) {
        field.SetText(text);
    }
}

}  // namespace

void ZOLTProConnectionPanel::OnEnable() {
    const auto ip = App().preferences.GetText(Keys::LAST_USED_IP, kUnsetAddress);
    ArrangeFields();
    AddressField().SetText(ip);
    if (ShowsPort()) {
        _scene.portText.SetText(LastUsedPort());
        Log::Info("[WEX4 Logs] Loaded Port " + _scene.portText.Text());
    }
    Log::Info("[WEX4 Logs] Loaded IP " + ip);
}

void ZOLTProConnectionPanel::OnDisable() {
    if (ShowsPort()) {
        App().preferences.SetText(Keys::LAST_USED_PORT, _scene.portText.Text());
    }
    App().preferences.SetText(Keys::LAST_USED_IP, AddressField().Text());
}

void ZOLTProConnectionPanel::OnConnectPressed() const {
    const auto ip = AddressField().Text();
    const auto port =
        ShowsPort() ? _scene.portText.Text() : App().preferences.GetText(Keys::DEFAULT_PORT, kStandardPort);
    Log::Info("[WEX4 Logs] Connect Called ");
    Log::Info(fmt::format("[WEX4 Logs] Show port {}", Support::TrueOrFalse(ShowsPort())));
    Log::Info("[WEX4 Logs] Connect IP " + ip);
    Log::Info("[WEX4 Logs] Connect Port " + port);

    if (TryValidateIPv4(ip) && TryValidatePort(port) &&
        ZOLTConnectionManager::ParseIPandPort(ip + ":" + port)) {
        _scene.zoltConnectionHandler.LocalConnect();
    }
}

void ZOLTProConnectionPanel::DisplayErrorMessage(const std::string& errorMessage) const {
    _scene.errorPanel.SetActive(true);
    _scene.errorText.text = errorMessage;
}

void ZOLTProConnectionPanel::UpdateUiAfterSetting() const {
    ArrangeFields();
    if (ShowsPort()) {
        FillIfEmpty(_scene.shortText, _scene.longIpText.Text());
        FillIfEmpty(_scene.portText, LastUsedPort());
    } else {
        FillIfEmpty(_scene.longIpText, _scene.shortText.Text());
    }
}

void ZOLTProConnectionPanel::UpdateIpField(const std::string& serverIP) const {
    const auto pieces = Support::Split(serverIP, ":");
    AddressField().SetText(pieces[0]);
    if (ShowsPort() && pieces.size() > 1) {
        _scene.portText.SetText(pieces[1]);
    }
}

Engine::TextField& ZOLTProConnectionPanel::AddressField() const {
    return ShowsPort() ? _scene.shortText : _scene.longIpText;
}

void ZOLTProConnectionPanel::ArrangeFields() const {
    const bool show = ShowsPort();
    _scene.longIpText.Owner().Parent()->SetActive(!show);
    _scene.shortText.Owner().Parent()->SetActive(show);
    _scene.portText.Owner().Parent()->SetActive(show);
}

bool ZOLTProConnectionPanel::TryValidateIPv4(const std::string& ipString) const {
    if (Support::IsBlank(ipString)) {
        DisplayErrorMessage("Empty Ip Address");
        return false;
    }
    const auto pieces = Support::Split(ipString, ".");
    const auto isByte = [](const std::string& piece) {
        return Support::TryReadDecimal<std::uint8_t>(piece).has_value();
    };
    if (ipString == kUnsetAddress || pieces.size() != 4 || !std::ranges::all_of(pieces, isByte)) {
        DisplayErrorMessage("Invalid Ip address");
        return false;
    }
    return true;
}

bool ZOLTProConnectionPanel::TryValidatePort(const std::string& portString) const {
    const auto port = Support::TryReadDecimal<std::uint16_t>(portString).value_or(0);
    if (port == 0 || port == 65535) {
        DisplayErrorMessage("Invalid Port");
        return false;
    }
    return true;
}

}  // namespace Quillmar::ZOLT::UI
