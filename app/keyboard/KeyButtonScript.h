#pragma once

#include <cstdint>

#include "engine/Button.h"
#include "engine/Visuals.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

class KeyboardManager;

enum class KeyType : std::int32_t { Character, Backspace, Enter, Space, Shift, Emoji, AdditionalSymbols };

/// The key texts that are commands; every other one is typed as it is.
inline constexpr const char* kBackspaceKey = "Backspace";
inline constexpr const char* kEnterKey = "Enter";
inline constexpr const char* kSpaceKey = "Space";

/// One key of the in-world keyboard.
class KeyButtonScript : public Engine::Component {
public:
    struct Wiring {
        KeyType keyType;
        glm::vec2 keySize = {};
        /// What a character key types; the caption of any other.
        std::string keyValue;
        /// The same on the symbol layer; empty when it does not change there.
        std::string keyAdditionalValue = {};
        Engine::Label& targetTextKey;
        Engine::Button& button;
    };

    explicit KeyButtonScript(Wiring wiring) : _key(std::move(wiring)) {}

    KeyType Type() const { return _key.keyType; }
    Engine::Button& InteractableComponent() const { return _key.button; }
    Engine::BoxCollider* Collider() const { return Owner().Get<Engine::BoxCollider>(); }

    bool IsEnable() const { return _key.button.IsRunning(); }
    void SetEnable(bool isEnabled) const;

    void InitKey(KeyboardManager& manager);
    void PressButton() const;

    void SetShiftState(bool isShifted);
    void ShowAdditionalValue(bool isShowAdditionalValue) const;
    /// Hides the key if it types something that a file name cannot hold.
    void CheckContainInvalidChars() const;

    /// Puts the base value back on the label.
    void UpdateText() const { _key.targetTextKey.text = _key.keyValue; }

private:
    void OnEnable() override;

    Wiring _key;
    bool _isShifted = false;
    KeyboardManager* _manager = nullptr;
};

}  // namespace Quillmar::ZOLT::Systems::Keyboards
