#include "app/ui/ZOLTProOptionPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT::UI {

using Engine::App;
using Keys = ZOLTPrefsVariables;

const char* CaptionOf(CodecSettings codec) {
    constexpr std::array kCaptions{"Auto", "H264", "H265", "AV1", "AV1_10Bit", "H265_10Bit"};
    return kCaptions.at(static_cast<std::size_t>(codec));
}

void ZOLTProOptionPanel::OnEnable() {
    const auto& table = _scene.headsetEncoderOptionsList;
    const auto headset = std::ranges::find(table, _scene.deviceName, &VorlaEncoderSettings::DeviceName);
    if (headset == table.end()) {
        return;
    }
    _currentHeadsetEncoderSettings = &*headset;
    OfferCodecs(headset->EncoderOptions);

    const auto& preferences = App().preferences;
    _scene.encoder.SetCurrentIndex(preferences.GetInt(Keys::LAST_USED_ENCODER));
    Engine::Log::Info(fmt::format("[WEX4 Logs] Saved Codec Index {}", _scene.encoder.CurrentIndex()));
    _scene.passToggle.SetOn(preferences.GetInt(Keys::SHOW_DEPTH_BUFFER) != 0);
    _scene.toggle.SetOn(preferences.GetInt(Keys::SHOW_PORT) != 0);
    _scene.port.SetText(preferences.GetText(Keys::DEFAULT_PORT, kStandardPort));

    _scene.passToggleParent.SetActive(headset->HasPassthrough);
    UpdateCamera();
}

void ZOLTProOptionPanel::Save() const {
    auto& preferences = App().preferences;
    preferences.SetInt(Keys::SHOW_PORT, _scene.toggle.IsOn() ? 1 : 0);
    preferences.SetText(Keys::DEFAULT_PORT, _scene.port.Text());
    preferences.SetInt(Keys::SHOW_DEPTH_BUFFER, _scene.passToggle.IsOn() ? 1 : 0);
    preferences.SetInt(Keys::LAST_USED_ENCODER, _scene.encoder.CurrentIndex());

    UpdateCamera();
    _scene.zoltProConnectionPanel.UpdateUiAfterSetting();
    _scene.zoltConnectionManager.UpdateConfig(static_cast<CodecSettings>(_scene.encoder.CurrentIndex()),
                                              _scene.passToggle.IsOn());
    Owner().SetActive(false);
}

void ZOLTProOptionPanel::ResetPort() const {
    App().preferences.SetText(Keys::DEFAULT_PORT, kStandardPort);
    _scene.port.SetText(kStandardPort);
}

void ZOLTProOptionPanel::OfferCodecs(const std::vector<CodecSettings>& codecs) const {
    for (const auto& option : _scene.options) {
        const bool offered = std::ranges::find(codecs, option.Codec) != codecs.end();
        option.OptionHolder.SetActive(offered);
        if (offered) {
            option.TextHolder.text = CaptionOf(option.Codec);
        }
    }
}

void ZOLTProOptionPanel::UpdateCamera() const {
    const bool hasPassthrough =
        _currentHeadsetEncoderSettings && _currentHeadsetEncoderSettings->HasPassthrough;
    _scene.vorlaCamera.UpdateCameraSettings(DisplayModeFor(hasPassthrough && _scene.passToggle.IsOn()));
}

}  // namespace Quillmar::ZOLT::UI
