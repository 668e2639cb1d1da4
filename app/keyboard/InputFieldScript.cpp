/*
 * Lends a text field to the shared keyboard and edits its text for it. Selecting the field
 * activates the keyboard, hands it this script and moves it into place; each key then arrives at
 * PressKey, which rewrites the text itself. Enter on a single line, or disabling the field, puts
 * the keyboard away through OnDeselected.
 */
#include "app/keyboard/InputFieldScript.h"

#include <algorithm>

#include "app/keyboard/ZOLTVirtualKeyboard.h"

namespace Quillmar::ZOLT::Systems::Keyboards {

using Engine::App;
using Engine::TextField;
using GlobalGUI::VirtualKeyboard::ZOLTVirtualKeyboard;

TextField& InputFieldScript::GetInputField() const {
    return Owner().Require<TextField>();
}

void InputFieldScript::OnFirstFrame() {
    auto& field = GetInputField();
    if (Owner().size != glm::vec2(0)) {
        InputfieldDefaultSize = Owner().size;
    }
    field.hideInputLine = true;
    field.hideSoftKeyboard = true;
    field.selectAllOnFocus = false;
    field.resetOnDeactivation = false;
    field.TextSelected.Add([this] { _isSelectingText = true; });
    field.TextSelectionEnded.Add([this] { _isSelectingText = false; });

    // Looked up once: a later change of CurrentKeyboardManager does not reach this field, and
    // without a keyboard OnSelected does nothing.
    const auto* keyboards = ZOLTVirtualKeyboard::Instance();
    _targetKeyboard = keyboards ? keyboards->CurrentKeyboardManager : nullptr;
}

void InputFieldScript::OnSelected() {
    if (!_targetKeyboard) {
        return;
    }
    _targetKeyboard->Owner().SetActive(true);
    _targetKeyboard->SelectInput(*this, _settings.isHideInvalidCharactersInFileNames);
    if (const auto* keyboards = ZOLTVirtualKeyboard::Instance()) {
        keyboards->UpdatePosition(this);
    }
}

void InputFieldScript::OnDeselected() const {
    if (_targetKeyboard && _targetKeyboard->Owner().IsActive()) {
        _targetKeyboard->DeselectInput(*this);
        _targetKeyboard->Owner().SetActive(false);
    }
}

void InputFieldScript::PressKey(const std::string& key) const {
    auto& field = GetInputField();
    const bool isMultiLine = field.lineType != TextField::LineType::SingleLine;
    const bool isText = key != kBackspaceKey && key != kEnterKey;
    // Text typed over a selection must leave the caret alone, because Insert deletes the selection
    // and then inserts at the caret.
    if (!isText || !_isSelectingText) {
        PutCaretInPosition();
    }

    if (isText) {
        Insert(key == kSpaceKey ? " " : key);
    } else if (key == kBackspaceKey) {
        field.Press(TextField::Key::Backspace);
    } else if (isMultiLine) {
        Insert("\n");
    } else if (_targetKeyboard) {
        // The pointer is still over the Enter key, which would otherwise count as a reason to keep
        // the field selected.
        _targetKeyboard->canDeselect = true;
        OnDeselected();
    }
    if (!isText && isMultiLine) {
        ResizeMultiLinesInputField();
    }

    if (_targetKeyboard) {
        _targetKeyboard->CheckShift();
    }
    PutCaretInPosition();
    App().selection.Clear();
}

void InputFieldScript::Insert(const std::string& text) const {
    auto& field = GetInputField();
    // With "bc" selected in "abcd", Backspace leaves "ad" and the caret at 1, so an "x" gives
    // "axd".
    if (_isSelectingText) {
        field.Press(TextField::Key::Backspace);
    }
    field.SetText(std::string(field.Text()).insert(field.CaretPosition(), text));
}

void InputFieldScript::Deselect() const {
    auto& field = GetInputField();
    // The reset is on for this release only, so losing the selection to a pressed key does not
    // trigger it.
    field.resetOnDeactivation = true;
    field.ReleaseSelection();
    field.resetOnDeactivation = false;
}

void InputFieldScript::SelectInput() const {
    App().selection.Select(&GetInputField());
}

void InputFieldScript::PutCaretInPosition() const {
    auto& field = GetInputField();
    field.SetCaretPosition(field.Text().size());
}

void InputFieldScript::ResizeMultiLinesInputField() const {
    // With the factor at 15, "a\nb\nc" has two line breaks and adds 30 to the one-line height.
    const auto furtherLines = static_cast<float>(std::ranges::count(GetInputField().Text(), '\n'));
    Owner().size = InputfieldDefaultSize + glm::vec2(0, _settings.multiLiensScaleFactor * furtherLines);
}

}  // namespace Quillmar::ZOLT::Systems::Keyboards
