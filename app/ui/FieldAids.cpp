#include "app/ui/FieldAids.h"

#include "engine/Application.h"

namespace Quillmar::ZOLT::UI {

void InputTextPrefsLoader::OnEnable() {
    _holdsPassword = _holdsPassword || IsMasked();
    if (auto stored = Engine::App().preferences.GetText(_scene.prefName); !stored.empty()) {
        _scene.text.SetText(std::move(stored));
    }
}

void InputTextPrefsLoader::Save() const {
    if (!_scene.text.Text().empty() && !_holdsPassword && !IsMasked()) {
        Engine::App().preferences.SetText(_scene.prefName, _scene.text.Text());
    }
}

char32_t IpAddressInputField::CharValidate(char32_t charToValidate) {
    const bool fits = (charToValidate >= U'0' && charToValidate <= U'9') || charToValidate == U'.';
    return fits ? charToValidate : 0;
}

void IpAddressInputField::OnFirstFrame() {
    Owner().Require<Engine::TextField>().AddValidator(CharValidate);
}

void ShowPassword::ShowAs(Engine::TextField::ContentType type) const {
    _userPassword.SetContent(type);
    _userPassword.RedrawLabel();
}

}  // namespace Quillmar::ZOLT::UI
