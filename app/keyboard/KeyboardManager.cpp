/*
 * Connects the keys to one target field at a time and decides when the panel opens and closes.
 * SelectInput binds a field at the end of the frame; key presses then go through PressKey to that
 * field, which calls back CheckShift. DeselectInput also waits for the end of the frame, and then
 * either closes or selects the field again. The target, _isSelectedInputField and canDeselect
 * together carry this state, and Close clears the first two.
 */
#include "app/keyboard/KeyboardManager.h"

#include "engine/Animator.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

void KeyboardManager::OnFirstFrame() {
    InitKeyboard();
    _raycaster = Owner().Get<Engine::Raycaster>();
    if (!isNotHide) {
        EnableRaycaster(false);
        Panel().SetActive(false);
    }
}

void KeyboardManager::OnFrame() {
    if (_keyboard.reflectionText) {
        const auto* target = _targetInput.Get();
        _keyboard.reflectionText->text = target ? std::string_view(target->GetInputField().Displayed()) : "|";
    }
}

// Hiding the keyboard drops its waiting steps and stops its animation, so the close is finished here.
void KeyboardManager::OnDisable() {
    // The exchange stands first so that the flag is used up even when a field is selected; a
    // leftover flag would force the next decision to close.
    if (std::exchange(canDeselect, false) || _isSelectedInputField) {
        Close();
    }
    if (!isNotHide) {
        Panel().SetActive(false);
    }
}

void KeyboardManager::InitKeyboard() {
    for (auto* key : _keyboard.keyButtonsList) {
        key->InitKey(*this);
    }
    CheckContainInvalidChars();
}

void KeyboardManager::SelectInput(InputFieldScript& targetInput, bool isHideInvalidCharactersInFileNames) {
    if (&targetInput != _targetInput.Get()) {
        // The hidden keys must come back while the old flag is still set, because EnableAllKeys
        // does nothing once it is false.
        EnableAllKeys();
        _isHideInvalidCharactersInFileNames = isHideInvalidCharactersInFileNames;
        SelectInput(targetInput);
    }
}

void KeyboardManager::SelectInput(InputFieldScript& targetInput) {
    if (&targetInput != _targetInput.Get()) {
        StartRoutine(WaitForFrameSelect(&targetInput));
    }
}

Engine::Routine KeyboardManager::WaitForFrameSelect(Engine::Ref<InputFieldScript> targetInput) {
    co_await Engine::EndOfFrame{};
    _isSelectedInputField = true;
    // The target is set before CheckShift, which reads its text. Until this point key presses
    // still go to the previous target.
    _targetInput = targetInput;
    OpenPanel();
    CheckShift();
    CheckContainInvalidChars();
}

void KeyboardManager::DeselectInput(const InputFieldScript&) {
    if (canDeselect || _isSelectedInputField) {
        StartRoutine(WaitForFrame());
    }
}

Engine::Routine KeyboardManager::WaitForFrame() {
    co_await Engine::EndOfFrame{};
    // With the pointer off the keyboard, or with canDeselect set, the panel closes. Otherwise a
    // key press took the selection, and the field gets it back so that typing can go on.
    if (std::exchange(canDeselect, false) || !_isPressKeyboard) {
        Close();
    } else if (_targetInput) {
        _targetInput->SelectInput();
    }
}

void KeyboardManager::DeselectKeyboard() {
    ClosePanel();
    if (!isNotHide) {
        CloseKeyboard.Raise();
    }
    _targetInput = nullptr;
    _isSelectedInputField = false;
}

void KeyboardManager::Close() {
    ClosePanel();
    _isSelectedInputField = false;
    // The state is cleared before Deselect, because the lost selection leads back to
    // DeselectInput, which must find nothing left to close.
    if (const auto target = std::exchange(_targetInput, nullptr)) {
        target->Deselect();
    }
}

void KeyboardManager::OpenPanel() const {
    if (isNotHide) {
        return;
    }
    // An active panel may still be playing its closing animation, which ends by deactivating it,
    // so it is told to stay.
    if (Panel().IsActive()) {
        Panel().Require<Engine::Animator>().Trigger("Stay");
    } else {
        Panel().SetActive(true);
    }
    EnableRaycaster(true);
}

void KeyboardManager::ClosePanel() const {
    if (!isNotHide) {
        Panel().Require<Engine::Animator>().Trigger("Close");
        EnableRaycaster(false);
    }
}

void KeyboardManager::EnableRaycaster(bool enabled) const {
    if (_raycaster) {
        _raycaster->SetEnabled(enabled);
    }
}

void KeyboardManager::PressKey(const std::string& key) {
    if (auto* click = _keyboard.buttonPressedSoundSource) {
        // Stopping first lets a quick second press start the sound from its beginning.
        click->Stop();
        click->Play();
    }
    if (_targetInput) {
        _targetInput->PressKey(key);
    } else if (key == kEnterKey) {
        DeselectKeyboard();
    }
}

void KeyboardManager::PressShift() {
    _keyboard.isShifted = !_keyboard.isShifted;
    for (auto* key : _keyboard.keyButtonsList) {
        if (key->Type() == KeyType::Character) {
            key->SetShiftState(_keyboard.isShifted);
        }
    }
}

void KeyboardManager::CheckShift() {
    // Shift is toggled only when it differs from what the text calls for: an empty field turns it
    // on, and after the first letter it goes off.
    if (_targetInput && _keyboard.isShifted != _targetInput->GetInputField().Text().empty()) {
        PressShift();
    }
}

void KeyboardManager::ShowAdditionalKeys() {
    _keyboard.isAdditionalValue = !_keyboard.isAdditionalValue;
    for (const auto* key : _keyboard.keyButtonsList) {
        key->ShowAdditionalValue(_keyboard.isAdditionalValue);
    }
}

void KeyboardManager::CheckContainInvalidChars() const {
    if (_isHideInvalidCharactersInFileNames) {
        for (const auto* key : _keyboard.keyButtonsList) {
            key->CheckContainInvalidChars();
        }
    }
}

void KeyboardManager::EnableAllKeys() const {
    if (_isHideInvalidCharactersInFileNames) {
        for (const auto* key : _keyboard.keyButtonsList) {
            key->Owner().SetActive(true);
        }
    }
}

}  // namespace Quillmar::ZOLT::Systems::Keyboards
