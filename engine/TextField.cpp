/*
 * Edits a text and its caret, and mirrors both into a label. Typing, deleting and `SetText` all
 * end in `Change`, which stores the text, moves the caret through `Select`, and so redraws the
 * label, before it raises `ValueChanged`. The caret counts bytes of `_text`, not of the label.
 */
#include "engine/TextField.h"

#include <algorithm>

#include "support/Text.h"

namespace Engine {

void TextField::SetText(std::string text) {
    std::erase(text, '\0');
    // Read before the move below, which may empty `text`.
    const auto end = text.size();
    Change(std::move(text), end);
}

void TextField::RedrawLabel() {
    auto caret = _caret;
    if (_contentType == ContentType::Password) {
        const auto masksUpTo = [&](std::size_t end) {
            return Support::Characters(std::string_view(_text).substr(0, end)).size();
        };
        _label.text.clear();
        for (auto count = masksUpTo(_text.size()); count > 0; --count) {
            _label.text += maskCharacter;
        }
        // The label holds one mask per character, so offsets are converted. For "aé", 3 bytes
        // long, a caret at 3 follows 2 characters, which is byte 6 behind two 3-byte masks.
        caret = {masksUpTo(caret.position) * maskCharacter.size(),
                 masksUpTo(caret.anchor) * maskCharacter.size()};
    } else {
        _label.text = _text;
    }
    _label.caret = IsSelected() ? std::optional(caret) : std::nullopt;
}

void TextField::Select(std::size_t anchor, std::size_t position) {
    const bool hadSelection = HasSelection();
    // Clamping to the current text is why `Change` must store the new text first.
    _caret = {.position = std::min(position, _text.size()), .anchor = std::min(anchor, _text.size())};
    RedrawLabel();
    if (HasSelection()) {
        TextSelected.Raise();
    } else if (hadSelection) {
        TextSelectionEnded.Raise();
    }
}

void TextField::Type(std::string_view typed) {
    std::string accepted;
    while (!typed.empty()) {
        const auto point = Support::FirstCodePoint(typed);
        typed.remove_prefix(point.size);
        auto character = point.value;
        for (const auto& validate : _validators) {
            // Each validator receives what the one before it gave, even a 0. Control characters
            // are dropped after the last one.
            character = validate(character);
        }
        if (character >= U' ' || (character == U'\n' && lineType != LineType::SingleLine)) {
            accepted += Support::ToUtf8(character);
        }
    }
    if (!accepted.empty()) {
        // Everything accepted goes in as one edit, so `ValueChanged` is raised at most once. If
        // nothing is accepted, the selection survives.
        Replace(_caret.anchor, accepted);
    }
}

void TextField::Press(Key key, bool extendSelection) {
    const auto moveTo = [&](std::size_t position) {
        Select(extendSelection ? _caret.anchor : position, position);
    };
    switch (key) {
        case Key::Backspace:
        case Key::Delete:
            // At the text's edge `Neighbour` gives the caret itself, so nothing is removed and
            // `ValueChanged` stays silent.
            return Replace(HasSelection() ? _caret.anchor : Neighbour(key == Key::Delete), "");
        case Key::Enter:
            return lineType == LineType::SingleLine ? Submitted.Raise() : Type("\n");
        case Key::Left:
        case Key::Right:
            return moveTo(Neighbour(key == Key::Right));
        case Key::Home:
            return moveTo(0);
        case Key::End:
            return moveTo(_text.size());
    }
}

void TextField::ReleaseSelection() {
    // Raised before the caret collapses, so handlers can still read the selection.
    EditEnded.Raise();
    if (resetOnDeactivation) {
        SetCaretPosition(_caret.position);
    }
}

void TextField::OnSelect() {
    if (selectAllOnFocus) {
        Select(0, _text.size());
    }
    // Needed when `selectAllOnFocus` is off, since `Select` has then not redrawn the label.
    RedrawLabel();
    Control::OnSelect();
}

void TextField::OnDeselect() {
    RedrawLabel();
    if (resetOnDeactivation) {
        ReleaseSelection();
    }
    Control::OnDeselect();
}

std::size_t TextField::Neighbour(bool forward) const {
    const std::string_view text = _text;
    const auto characters =
        Support::Characters(forward ? text.substr(_caret.position) : text.substr(0, _caret.position));
    if (characters.empty()) {
        return _caret.position;
    }
    return forward ? _caret.position + characters.front().size() : _caret.position - characters.back().size();
}

void TextField::Replace(std::size_t from, std::string_view replacement) {
    // `from` may lie on either side of the caret. In "hello" with `from` 4 and the caret at 1,
    // typing "a" gives "hao" and the caret 2.
    const auto [first, last] = std::minmax(from, _caret.position);
    Change(std::string(_text).replace(first, last - first, replacement), first + replacement.size());
}

void TextField::Change(std::string text, std::size_t caret) {
    const bool changed = text != _text;
    _text = std::move(text);
    SetCaretPosition(caret);
    if (changed) {
        ValueChanged.Raise();
    }
}

}  // namespace Engine
