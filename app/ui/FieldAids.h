#pragma once

#include "engine/TextField.h"

namespace Quillmar::ZOLT::UI {

/// Remembers a field's last text that was not empty. It never stores a password.
class InputTextPrefsLoader : public Engine::Component {
public:
    struct Wiring {
        Engine::TextField& text;
        std::string prefName = {};
    };

    explicit InputTextPrefsLoader(Wiring wiring) : _scene(std::move(wiring)) {}

    void Save() const;

private:
    void OnEnable() override;
    void OnDisable() override { Save(); }

    bool IsMasked() const { return _scene.text.Content() == Engine::TextField::ContentType::Password; }

    Wiring _scene;
    /// A password stays one while `ShowPassword` has it unmasked.
    bool _holdsPassword = false;
};

/// Lets only digits and dots through the text input of the field on its object.
class IpAddressInputField : public Engine::Component {
public:
    /// The character itself, or 0 to drop it.
    static char32_t CharValidate(char32_t charToValidate);

private:
    void OnFirstFrame() override;
};

/// Unmasks and masks a password field.
class ShowPassword : public Engine::Component {
public:
    struct Wiring {
        Engine::TextField& userPassword;
    };

    explicit ShowPassword(Wiring wiring) : _userPassword(wiring.userPassword) {}

    void ShowUserPassword() const { ShowAs(Engine::TextField::ContentType::Standard); }
    void HideUserPassword() const { ShowAs(Engine::TextField::ContentType::Password); }

private:
    void ShowAs(Engine::TextField::ContentType type) const;

    Engine::TextField& _userPassword;
};

}  // namespace Quillmar::ZOLT::UI
