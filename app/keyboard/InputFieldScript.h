#pragma once

#include "engine/TextField.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

class KeyboardManager;

/// Binds the text field on its object to the in-world keyboard. The scene routes the field's selection to
/// `OnSelected`, and its loss to the keyboard's `DeselectInput`.
class InputFieldScript : public Engine::Component {
public:
    struct Wiring {
        /// The height that each line after the first adds.
        float multiLiensScaleFactor = 15;
        bool isHideInvalidCharactersInFileNames = false;
    };

    explicit InputFieldScript(Wiring wiring) : _settings(wiring) {}

    Engine::TextField& GetInputField() const;

    /// Bring the keyboard to the field, and put it away.
    void OnSelected();
    void OnDeselected() const;

    /// Text replaces the selection, or else goes to the end. The field's validators have no say.
    void PressKey(const std::string& key) const;

    /// Ends the field's editing.
    void Deselect() const;
    void SelectInput() const;

    void PutCaretInPosition() const;
    void ResizeMultiLinesInputField() const;

    /// The field's size with one line of text.
    glm::vec2 InputfieldDefaultSize{160, 30};

private:
    void OnEnable() override { PutCaretInPosition(); }
    void OnFirstFrame() override;
    void OnDisable() override { OnDeselected(); }

    void Insert(const std::string& text) const;

    Wiring _settings;
    Engine::Ref<KeyboardManager> _targetKeyboard;
    bool _isSelectingText = false;
};

}  // namespace Quillmar::ZOLT::Systems::Keyboards
