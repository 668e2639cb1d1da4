/*
 * Operates the interface as a user would: it finds objects by path, reads their text, clicks them
 * with the pointer and types on the in-world keyboard. Fill clicks a field and then works key by
 * key, so each character passes through the same button, manager and field code as a real press.
 * Click advances the application by two frames, which lets the effects of one action settle before
 * the next. What cannot be done is reported as InvalidOperationError.
 */
#include "app/scene/Hand.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/scene/Panels.h"
#include "engine/Application.h"
#include "engine/ScrollView.h"
#include "support/Text.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using Engine::App;
using Support::InvalidOperationError;
using Systems::Keyboards::KeyButtonScript;
using Systems::Keyboards::KeyType;
using Objects = std::vector<Object*>;

// Walks depth first, adding a parent before its descendants, and goes on below a match, so nested
// objects of the same name are found too.
template <class Test>
void Collect(const Object& scope, const Test& matches, Objects& found) {
    for (const auto& child : scope.Children()) {
        if (matches(*child)) {
            found.push_back(child.get());
        }
        Collect(*child, matches, found);
    }
}

/// The row template is never shown, and so stands in for a row that is not there.
void CollectRow(const Object& scope, std::uint32_t number, Objects& found) {
    Objects lists;
    Collect(
        scope, [](const Object& object) { return object.Get<Engine::ScrollView>() != nullptr; }, lists);
    for (const auto* list : lists) {
        const auto& rows = list->Require<Engine::ScrollView>().Content().Children();
        // Rows count from one: with three rows, 3 gives rows[2], while 4 falls through to the
        // template. Zero must not get here, as number - 1 would wrap around.
        if (number <= rows.size()) {
            found.push_back(rows[number - 1].get());
        } else {
            // The rows are its clones, and bear the same name.
            const auto isTemplate = [list](const Object& object) {
                return object.name == kRowTemplateName && !object.IsWithin(*list);
            };
            Collect(scope, isTemplate, found);
        }
    }
}

std::string TextOf(Object& object) {
    const auto* label = object.Find<Engine::Label>();
    return label ? label->Displayed() : "";
}

template <class Test>
KeyButtonScript* FindKey(const Test& matches) {
    const auto keys = App().root.FindAll<KeyButtonScript>();
    // Disabled keys are passed over. Shift is one of them on the symbol layer, so a search for it
    // gives null there.
    const auto key =
        std::ranges::find_if(keys, [&](KeyButtonScript* each) { return each->IsEnable() && matches(*each); });
    return key == keys.end() ? nullptr : *key;
}

KeyButtonScript* FindKeyOfType(KeyType type) {
    return FindKey([type](const KeyButtonScript& key) { return key.Type() == type; });
}

// Compares what the label displays, so the key for "a" matches "A" while shift is on.
KeyButtonScript* FindKeyShowing(const std::string& character) {
    return FindKey([&](const KeyButtonScript& key) {
        return key.Type() == KeyType::Character && TextOf(key.Owner()) == character;
    });
}

}  // namespace

// Each step narrows the matches of the step before. In "List/2/Name", the 2 picks the second row
// of each list found below "List", and "Name" may lie at any depth in that row. A step of "0" is
// treated as a name.
Object& Hand::Find(const std::string& path) {
    Objects matches{&App().root};
    for (const auto& step : Support::Split(path, "/")) {
        const auto row = Support::TryReadDecimal<std::uint32_t>(step).value_or(0);
        Objects next;
        for (const auto* scope : matches) {
            if (row > 0) {
                CollectRow(*scope, row, next);
            } else {
                Collect(
                    *scope, [&](const Object& object) { return object.name == step; }, next);
            }
        }
        matches = std::move(next);
    }
    if (matches.empty()) {
        throw InvalidOperationError(fmt::format("there is no '{}'", path));
    }
    // A shown match wins over hidden ones. If all are hidden the first is returned, so that Read
    // can answer "(hidden)" and Click can refuse.
    const auto shown = std::ranges::find_if(matches, &Object::IsShown);
    return *(shown == matches.end() ? matches.front() : *shown);
}

std::string Hand::Read(const std::string& path) {
    auto& object = Find(path);
    return object.IsShown() ? TextOf(object) : "(hidden)";
}

void Hand::Click(Object& control, const std::string& what) const {
    const auto refuse = [&](const char* reason) {
        return InvalidOperationError(fmt::format("'{}' is {}", what, reason));
    };
    if (!control.IsShown()) {
        throw refuse("hidden");
    }
    if (!control.Get<Engine::Control>()) {
        throw refuse("not a control");
    }
    if (!control.Require<Engine::Control>().IsInteractable()) {
        throw refuse("disabled");
    }
    // A row may be scrolled out of view, so each list around the control reveals it before the
    // pointer takes aim.
    for (const auto* ancestor = control.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (auto* list = ancestor->Get<Engine::ScrollView>()) {
            list->Reveal(control);
        }
    }

    auto& pointer = App().pointer;
    pointer.AimAt(control);
    // The pointer may meet another object in front of the control, and pressing would then click
    // that one.
    if (pointer.Target() != &control) {
        throw refuse("covered");
    }
    pointer.Press();
    // The press gets a frame of its own, so the application sees the button down before it is
    // released.
    _runFrame();
    pointer.Release();
    _runFrame();
}

void Hand::Fill(const std::string& path, const std::string& text) const {
    const auto* field = Find(path).Get<Engine::TextField>();
    if (!field) {
        throw InvalidOperationError(fmt::format("'{}' is not a text field", path));
    }
    Click(path);
    // The count is taken once, before the text shrinks. The field moves its caret to the end at
    // each key, so every Backspace removes the last character.
    for (auto left = Support::Characters(field->Text()).size(); left > 0; --left) {
        Press(KeyType::Backspace);
    }
    Type(text);
    // On a single-line field Enter puts the keyboard away; on a multi-line one it adds a line
    // break.
    Press(KeyType::Enter);
}

void Hand::Type(const std::string& text) const {
    for (const auto character : Support::Characters(text)) {
        // The space key is not of the character type, so a search by caption would miss it.
        character == " " ? Press(KeyType::Space) : TypeCharacter(std::string(character));
    }
}

void Hand::Press(KeyType type) const {
    auto* key = FindKeyOfType(type);
    if (!key) {
        throw InvalidOperationError("the keyboard is not open");
    }
    Click(key->Owner(), "the key");
}

void Hand::TypeCharacter(const std::string& character) const {
    // At worst: leave the symbol layer, shift, and then the key itself.
    for (int presses = 0; presses < 3; ++presses) {
        if (auto* key = FindKeyShowing(character)) {
            Click(key->Owner(), "the key");
            return;
        }
        // Typing "A" from the symbol layer takes all three rounds: neither case shows, so the
        // layer is switched; then "a" shows, so shift is pressed; then "A" is found and clicked.
        const bool showsOtherCase =
            FindKeyShowing(Support::ToUpper(character)) || FindKeyShowing(Support::ToLower(character));
        Press(showsOtherCase && FindKeyOfType(KeyType::Shift) ? KeyType::Shift : KeyType::AdditionalSymbols);
    }
    // The character may be part of a password, so it is not quoted.
    throw InvalidOperationError("the text holds a character that the keyboard has no key for");
}

}  // namespace Quillmar::ZOLT::Scene
