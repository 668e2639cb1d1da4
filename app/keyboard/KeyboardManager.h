#pragma once

#include <vector>

#include "app/keyboard/InputFieldScript.h"
#include "app/keyboard/KeyButtonScript.h"
#include "engine/AudioSource.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

/// The in-world keyboard. Its object's first child is the key panel, whose animator knows "Stay" and "Close".
///
/// Pressing a key takes the selection away from the field, just as a click elsewhere does. So the decision
/// to close waits for the end of the frame, and goes by whether the pointer is over the keyboard.
class KeyboardManager : public Engine::Component, public Engine::PointerListener {
public:
    struct Wiring {
        std::vector<KeyButtonScript*> keyButtonsList;
        bool isShifted = true;
        bool isAdditionalValue = false;
        Engine::AudioSource* buttonPressedSoundSource = nullptr;
        bool isNotHide = false;
        /// The preview line.
        Engine::Label* reflectionText = nullptr;
    };

    explicit KeyboardManager(Wiring wiring) : isNotHide(wiring.isNotHide), _keyboard(std::move(wiring)) {}

    bool IsShifted() const { return _keyboard.isShifted; }

    void InitKeyboard();

    /// Binds the field at the end of the frame. Without the flag, file-name mode stays as it is.
    void SelectInput(InputFieldScript& targetInput, bool isHideInvalidCharactersInFileNames);
    void SelectInput(InputFieldScript& targetInput);
    /// Decides at the end of the frame whether to close. The decision is about the current target.
    void DeselectInput(const InputFieldScript& targetInput);
    /// Closes at once, without ending the field's editing.
    void DeselectKeyboard();

    void PressKey(const std::string& key);
    void PressShift();
    /// Puts shift on exactly when the target is empty.
    void CheckShift();
    void ShowAdditionalKeys();

    void OnPointerEnter() override { _isPressKeyboard = true; }

    Support::Event<> CloseKeyboard;
    /// The panel is always shown.
    bool isNotHide;
    /// The next decision is to close, wherever the pointer is.
    bool canDeselect = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerExit() override { _isPressKeyboard = false; }

    Engine::Routine WaitForFrameSelect(Engine::Ref<InputFieldScript> targetInput);
    Engine::Routine WaitForFrame();

    Engine::Object& Panel() const { return Owner().Child(0); }
    void OpenPanel() const;
    void ClosePanel() const;
    void EnableRaycaster(bool enabled) const;
    void Close();

    void CheckContainInvalidChars() const;
    void EnableAllKeys() const;

    Wiring _keyboard;
    Engine::Raycaster* _raycaster = nullptr;
    bool _isHideInvalidCharactersInFileNames = false;
    bool _isSelectedInputField = false;
    Engine::Ref<InputFieldScript> _targetInput;
    bool _isPressKeyboard = false;
};

}  // namespace Quillmar::ZOLT::Systems::Keyboards
