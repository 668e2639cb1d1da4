#pragma once

#include <functional>
#include <string>

#include "app/keyboard/KeyButtonScript.h"
#include "support/Errors.h"

namespace Quillmar::ZOLT::Scene {

/// Operates the launcher as a person would, through the engine's pointer. What a person could not do is an
/// `InvalidOperationError`.
///
/// A path such as "Servers/2/Remove" names objects that each lie somewhere below the one before; a number
/// is a row of a list, from 1.
class Hand {
public:
    /// `runFrame` is called between the hand's moves.
    explicit Hand(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Of several matches, one that is shown. A row that does not exist counts as hidden.
    static Engine::Object& Find(const std::string& path);

    /// The text as displayed, or "(hidden)".
    static std::string Read(const std::string& path);

    void Click(const std::string& path) const { Click(Find(path), path); }

    /// Clicks the field, and on the in-world keyboard empties it, types the text and presses Enter.
    void Fill(const std::string& path, const std::string& text) const;
    /// Types on the keyboard, which must be open.
    void Type(const std::string& text) const;
    void Press(Systems::Keyboards::KeyType type) const;

private:
    void Click(Engine::Object& control, const std::string& what) const;
    void TypeCharacter(const std::string& character) const;

    std::function<void()> _runFrame;
};

}  // namespace Quillmar::ZOLT::Scene
