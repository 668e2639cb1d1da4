#pragma once

#include <vector>

#include "app/ui/ZOLTProConnectionPanel.h"
#include "engine/Button.h"

namespace Quillmar::ZOLT::UI {

enum class VorlaDeviceType : std::int32_t { Quest2, Quest3S, Quest3, Pico4Ultra, LenovoVrx };

/// What one headset model can do.
struct VorlaEncoderSettings {
    VorlaDeviceType DeviceName;
    bool HasPassthrough;
    std::vector<CodecSettings> EncoderOptions = {};
};

/// One codec's toggle.
struct ToggleEncoderOptions {
    Engine::Object& OptionHolder;
    Engine::Label& TextHolder;
    CodecSettings Codec;
};

/// The codec's name as its toggle shows it.
const char* CaptionOf(CodecSettings codec);

/// Port, passthrough and codec settings: loaded whenever the panel opens, stored by `Save`.
class ZOLTProOptionPanel : public Engine::Component {
public:
    struct Wiring {
        /// The show-port switch.
        Engine::Toggle& toggle;
        Engine::Toggle& passToggle;
        Engine::Object& passToggleParent;
        Engine::TextField& port;
        /// In the order of `CodecSettings`: the index is the codec.
        Engine::ToggleCollection& encoder;
        ZOLTProConnectionPanel& zoltProConnectionPanel;
        ZOLTConnectionManager& zoltConnectionManager;
        VorlaCamera& vorlaCamera;
        VorlaDeviceType deviceName;
        std::vector<ToggleEncoderOptions> options;
        std::vector<VorlaEncoderSettings> headsetEncoderOptionsList;
    };

    explicit ZOLTProOptionPanel(Wiring wiring) : _scene(std::move(wiring)) {}

    /// Stores and applies the choices, and closes the panel.
    void Save() const;
    void ResetPort() const;

private:
    void OnEnable() override;

    void OfferCodecs(const std::vector<CodecSettings>& codecs) const;
    void UpdateCamera() const;

    Wiring _scene;
    /// Null for a model that is not in the table.
    const VorlaEncoderSettings* _currentHeadsetEncoderSettings = nullptr;
};

}  // namespace Quillmar::ZOLT::UI
