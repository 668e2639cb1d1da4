#include "app/scene/Widgets.h"

#include "app/ui/ColorChangers.h"

namespace Quillmar::ZOLT::Scene {

using namespace Theme;
using Systems::Keyboards::InputFieldScript;

Box Inside(const Object& object, float sides, float ends) {
    return {sides, ends, object.size.x - 2 * sides, object.size.y - 2 * ends};
}

Object& AddBox(Object& parent, const std::string& name, const Box& box, bool active) {
    auto& object = parent.AddChild(name, active);
    object.size = {box.width, box.height};
    object.transform.position = {box.x + (box.width - parent.size.x) / 2,
                                 (parent.size.y - box.height) / 2 - box.y, 0};
    return object;
}

Engine::Image& Fill(Object& object, const Engine::Color& color, float cornerRadius) {
    auto& image = object.Add<Engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Engine::Image& FillOutlined(Object& object, const Engine::Color& color, float cornerRadius) {
    auto& image = Fill(object, color, cornerRadius);
    image.outline = kOutline;
    return image;
}

Engine::Image& AddIcon(Object& parent, const Box& box, const Engine::Sprite& sprite,
                       const Engine::Color& color) {
    auto& image = Fill(AddBox(parent, "Icon", box), color, 0);
    image.sprite = &sprite;
    return image;
}

Engine::Image& AddIcon(Object& parent, float side, const Engine::Sprite& sprite, const Engine::Color& color) {
    return AddIcon(parent, Inside(parent, (parent.size.x - side) / 2, (parent.size.y - side) / 2), sprite,
                   color);
}

Engine::Label& AddText(Object& parent, const Box& box, std::string text, const TextStyle& style) {
    auto& label = AddBox(parent, "Text", box).Add<Engine::Label>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.bold = style.bold;
    label.alignment = style.alignment;
    label.wraps = style.wraps;
    return label;
}

void AddHeading(Object& page, std::string title, std::string subtitle) {
    AddText(page, {kMargin, 28, kInnerWidth, 36}, std::move(title), {.size = 25, .bold = true});
    AddText(page, {kMargin, 64, kInnerWidth, 24}, std::move(subtitle), {.size = 15, .color = kMuted});
}

void AddCaption(Object& parent, const Box& control, std::string text) {
    AddText(parent, {control.x, control.y - 28, control.width, 22}, std::move(text),
            {.size = 14, .color = kMuted});
}

void Dress(Engine::Button& button, const ButtonColors& colors) {
    auto& object = button.Owner();
    object.Add<Engine::BoxCollider>();
    object.Add<UI::SpriteColorChanger>({.target = Fill(object, colors.normal, kControlRadius),
                                        .defaultColor = colors.normal,
                                        .hoverColor = colors.hovered,
                                        .clickedColor = colors.hovered});
}

Engine::Button& AddButton(Object& parent, const std::string& name, const Box& box, std::string caption,
                          const ButtonColors& colors) {
    auto& button = AddBlankButton(parent, name, box, colors);
    AddText(button.Owner(), Inside(button.Owner(), 8), std::move(caption),
            {.size = 15, .bold = true, .alignment = Engine::Alignment::Center});
    return button;
}

Engine::TextField& AddField(Object& parent, const std::string& name, const Box& box, std::string placeholder,
                            KeyboardManager& keyboard) {
    auto& holder = AddBox(parent, name + "Holder", box);
    auto& face = FillOutlined(holder, kSunken, kControlRadius);
    auto& hint = AddText(holder, Inside(holder, 14), std::move(placeholder), {.color = kFaint}).Owner();

    auto& object = AddBox(holder, name, Inside(holder));
    object.Add<Engine::BoxCollider>();
    auto& field = object.Add<Engine::TextField>({.label = AddText(object, Inside(object, 14), "")});
    auto& script = object.Add<InputFieldScript>({});

    field.ValueChanged.Add([&] { hint.SetActive(field.Text().empty()); });
    field.Selected.Add([&] {
        face.outline = kAccentText;
        script.OnSelected();
    });
    field.Deselected.Add([&] {
        face.outline = kOutline;
        keyboard.DeselectInput(script);
    });
    field.Submitted.Add([&] { script.PressKey(Systems::Keyboards::kEnterKey); });
    return field;
}

}  // namespace Quillmar::ZOLT::Scene
