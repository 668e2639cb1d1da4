#include "app/ui/ColorChangers.h"

namespace Quillmar::ZOLT::UI {

void TextColorChanger::ChangeColor(const Engine::Color& colorToSet) {
    if (_text) {
        _text->color = colorToSet;
    }
}

void ChildrenSpriteColorChanger::OnFirstFrame() {
    if (const auto images = Owner().FindAll<Engine::Image>(); !images.empty()) {
        _sprites.assign(images.begin() + 1, images.end());
    }
}

void ChildrenSpriteColorChanger::ChangeColor(const Engine::Color& colorToSet) {
    for (const auto& sprite : _sprites) {
        if (sprite) {
            sprite->color = colorToSet;
        }
    }
}

void SpriteColorChanger::SwitchColor() {
    _scene.target.color = _scene.isDefaultSprite ? _scene.clickedColor : _scene.defaultColor;
    _scene.isDefaultSprite = !_scene.isDefaultSprite;
}

void SpriteColorChanger::OnEnable() {
    if (!_scene.pressableButton) {
        _scene.pressableButton = Owner().Get<Engine::Button>();
    }
    if (auto* button = _scene.pressableButton.Get()) {
        button->HoverEntered.Add({this, &SpriteColorChanger::HoverColorEnter});
        button->HoverExited.Add({this, &SpriteColorChanger::HoverColorExit});
    }
}

void SpriteColorChanger::OnDisable() {
    if (auto* button = _scene.pressableButton.Get()) {
        button->HoverEntered.Remove({this, &SpriteColorChanger::HoverColorEnter});
        button->HoverExited.Remove({this, &SpriteColorChanger::HoverColorExit});
    }
}

}  // namespace Quillmar::ZOLT::UI
