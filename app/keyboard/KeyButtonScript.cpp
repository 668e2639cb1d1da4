/*
 * Turns a click on one key into a call on the keyboard's manager, and keeps the key's label in
 * step with the shift state and the symbol layer. InitKey must run before the first press, as
 * PressButton uses the manager unchecked. The manager then pushes each change of shift or layer to
 * the key.
 */
#include "app/keyboard/KeyButtonScript.h"

#include "app/keyboard/KeyboardManager.h"
#include "support/Text.h"

namespace Quillmar::ZOLT::Systems::Keyboards {
namespace {

// The explicit length keeps the null character in the set; without it the view would end after the
// slash.
constexpr std::string_view kNotInFileNames("/\0", 2);

}  // namespace

void KeyButtonScript::OnEnable() {
    // The key can be enabled before InitKey has given it a manager.
    if (_manager) {
        UpdateText();
    }
}

void KeyButtonScript::SetEnable(bool isEnabled) const {
    if (IsEnable() == isEnabled) {
        return;
    }
    _key.button.SetEnabled(isEnabled);
    if (auto* collider = Collider()) {
        collider->SetEnabled(isEnabled);
    }
}

void KeyButtonScript::InitKey(KeyboardManager& manager) {
    _manager = &manager;
    // InitKey can run again for the same key, and a second registration would make one press type
    // twice.
    _key.button.Clicked.AddOnce({this, &KeyButtonScript::PressButton});
    UpdateText();
    _isShifted = manager.IsShifted();
}

void KeyButtonScript::PressButton() const {
    const auto& text = _key.targetTextKey.text;
    switch (_key.keyType) {
        case KeyType::Character:
            return _manager->PressKey(_isShifted ? Support::ToUpper(text) : Support::ToLower(text));
        case KeyType::Backspace:
            return _manager->PressKey(kBackspaceKey);
        case KeyType::Enter:
            return _manager->PressKey(kEnterKey);
        case KeyType::Space:
            return _manager->PressKey(kSpaceKey);
        case KeyType::Shift:
            return _manager->PressShift();
        case KeyType::AdditionalSymbols:
            return _manager->ShowAdditionalKeys();
        case KeyType::Emoji:
            return;
    }
}

void KeyButtonScript::SetShiftState(bool isShifted) {
    _isShifted = isShifted;
    _key.targetTextKey.style = isShifted ? Engine::FontStyle::UpperCase : Engine::FontStyle::LowerCase;
}

void KeyButtonScript::ShowAdditionalValue(bool isShowAdditionalValue) const {
    if (_key.keyType == KeyType::Shift) {
        SetEnable(!isShowAdditionalValue);
    } else if (_key.keyType == KeyType::Character || _key.keyType == KeyType::AdditionalSymbols) {
        // A key with "q" and "1" shows "1" on the symbol layer; with an empty second value it
        // keeps "q".
        const bool changes = isShowAdditionalValue && !_key.keyAdditionalValue.empty();
        _key.targetTextKey.text = changes ? _key.keyAdditionalValue : _key.keyValue;
    }
}

void KeyButtonScript::CheckContainInvalidChars() const {
    // Enter stays whatever its caption holds, since that caption is never typed.
    if (_key.keyType != KeyType::Enter) {
        Owner().SetActive(_key.keyValue.find_first_of(kNotInFileNames) == std::string::npos);
    }
}

}  // namespace Quillmar::ZOLT::Systems::Keyboards
