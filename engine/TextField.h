#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Visuals.h"

namespace Engine {

/// A box to type into. Its positions are byte offsets that never split a character.
class TextField : public Control {
public:
    enum class ContentType { Standard, Password };
    enum class LineType { SingleLine, MultiLine };
    enum class Key { Backspace, Delete, Enter, Left, Right, Home, End };

    /// Gives the character to insert for a typed one; 0 drops it.
    using Validator = std::function<char32_t(char32_t)>;

    struct Wiring {
        Label& label;
    };

    explicit TextField(Wiring wiring) : _label(wiring.label) {}

    const std::string& Text() const { return _text; }
    /// Replaces the text and puts the caret behind it. NULs are dropped; the validators have no say.
    void SetText(std::string text);

    /// The text as the label shows it: masked, for a password.
    const std::string& Displayed() const { return _label.text; }

    ContentType Content() const { return _contentType; }
    void SetContent(ContentType type) { _contentType = type; }
    /// Brings the label up to date, as is needed after a change of the content type.
    void RedrawLabel();

    std::size_t CaretPosition() const { return _caret.position; }
    void SetCaretPosition(std::size_t position) { Select(position, position); }
    void Select(std::size_t anchor, std::size_t position);

    void AddValidator(Validator validator) { _validators.push_back(std::move(validator)); }

    /// The field's own text input: validated characters that replace the selection.
    void Type(std::string_view typed);
    void Press(Key key, bool extendSelection = false);

    /// Ends the editing; the text selection too, when `resetOnDeactivation` is on.
    void ReleaseSelection();

    LineType lineType = LineType::SingleLine;
    std::string maskCharacter = "•";
    bool selectAllOnFocus = true;
    /// Off, the field keeps caret and selection without the focus, and is edited until `ReleaseSelection`.
    bool resetOnDeactivation = true;
    /// For a host whose system has an input line and a keyboard of its own.
    bool hideInputLine = false;
    bool hideSoftKeyboard = false;

    Support::Event<> ValueChanged;
    Support::Event<> EditEnded;
    /// Enter was pressed in a single-line field.
    Support::Event<> Submitted;
    Support::Event<> TextSelected;
    Support::Event<> TextSelectionEnded;

private:
    void OnSelect() override;
    void OnDeselect() override;

    bool HasSelection() const { return _caret.anchor != _caret.position; }
    /// The character boundary before or after the caret.
    std::size_t Neighbour(bool forward) const;
    /// Replaces the text between `from` and the caret.
    void Replace(std::size_t from, std::string_view replacement);
    void Change(std::string text, std::size_t caret);

    Label& _label;
    std::string _text;
    Caret _caret;
    ContentType _contentType = ContentType::Standard;
    std::vector<Validator> _validators;
};

}  // namespace Engine
