#pragma once

#include <string>

#include "app/keyboard/KeyboardManager.h"
#include "app/scene/Theme.h"
#include "engine/Button.h"
#include "engine/TextField.h"

namespace Quillmar::ZOLT::Scene {

using Engine::Object;
using Systems::Keyboards::KeyboardManager;

/// A rectangle measured from its parent's top left corner.
struct Box {
    float x, y, width, height;
};

/// The whole of an object, less a margin at the sides and one above and below.
Box Inside(const Object& object, float sides = 0, float ends = 0);

Object& AddBox(Object& parent, const std::string& name, const Box& box, bool active = true);

/// Paints the object itself.
Engine::Image& Fill(Object& object, const Engine::Color& color, float cornerRadius);
Engine::Image& FillOutlined(Object& object, const Engine::Color& color, float cornerRadius);

Engine::Image& AddIcon(Object& parent, const Box& box, const Engine::Sprite& sprite,
                       const Engine::Color& color);
/// A square icon in the middle of its parent.
Engine::Image& AddIcon(Object& parent, float side, const Engine::Sprite& sprite, const Engine::Color& color);

struct TextStyle {
    float size = 16;
    Engine::Color color = Theme::kText;
    bool bold = false;
    Engine::Alignment alignment = Engine::Alignment::Left;
    bool wraps = false;
};

Engine::Label& AddText(Object& parent, const Box& box, std::string text, const TextStyle& style = {});
/// A page's title and the line below it.
void AddHeading(Object& page, std::string title, std::string subtitle);
/// The small text above a control.
void AddCaption(Object& parent, const Box& control, std::string text);

struct ButtonColors {
    Engine::Color normal;
    Engine::Color hovered;
};

inline constexpr ButtonColors kPrimary{Theme::kAccent, Theme::kAccentHovered};
inline constexpr ButtonColors kSecondary{Theme::kRaised, Theme::kHovered};
inline constexpr ButtonColors kQuiet{Theme::kClear, Theme::kHovered};

/// Gives an object that has its button a background that answers to the pointer.
void Dress(Engine::Button& button, const ButtonColors& colors);

/// A button or a toggle with nothing on it yet.
template <class Kind = Engine::Button>
Kind& AddBlankButton(Object& parent, const std::string& name, const Box& box, const ButtonColors& colors) {
    auto& button = AddBox(parent, name, box).Add<Kind>();
    Dress(button, colors);
    return button;
}

Engine::Button& AddButton(Object& parent, const std::string& name, const Box& box, std::string caption,
                          const ButtonColors& colors);

/// A field, inside a holder of its own, that types with the in-world keyboard.
Engine::TextField& AddField(Object& parent, const std::string& name, const Box& box, std::string placeholder,
                            KeyboardManager& keyboard);

}  // namespace Quillmar::ZOLT::Scene
