#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Visuals.h"

namespace Quillmar::ZOLT::UI {

struct PointerColors {
    Engine::Color defaultColor;
    Engine::Color higlightColor;
    Engine::Color selectedColor;
};

/// Picks a colour as the pointer enters, leaves and clicks.
class PointerColorChanger : public Engine::Component, public Engine::PointerListener {
public:
    virtual void ChangeColor(const Engine::Color& colorToSet) = 0;

    void OnPointerEnter() override { ChangeColor(_colors.higlightColor); }
    void OnPointerExit() override { ChangeColor(_colors.defaultColor); }
    void OnPointerClick() override { ChangeColor(_colors.selectedColor); }

protected:
    explicit PointerColorChanger(const PointerColors& colors) : _colors(colors) {}

private:
    PointerColors _colors;
};

/// Colours a label.
class TextColorChanger : public PointerColorChanger {
public:
    struct Wiring {
        PointerColors colors;
        Engine::Label* text = nullptr;
    };

    explicit TextColorChanger(Wiring wiring) : PointerColorChanger(wiring.colors), _text(wiring.text) {}

    void ChangeColor(const Engine::Color& colorToSet) override;

private:
    Engine::Label* _text;
};

/// Colours the images in and below its object, except the first: that one is the background.
class ChildrenSpriteColorChanger : public PointerColorChanger {
public:
    using Wiring = PointerColors;

    explicit ChildrenSpriteColorChanger(const Wiring& colors) : PointerColorChanger(colors) {}

    void ChangeColor(const Engine::Color& colorToSet) override;

private:
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::Image>> _sprites;
};

/// Colours an image while a button is hovered, and switches it between two colours on request.
class SpriteColorChanger : public Engine::Component {
public:
    struct Wiring {
        Engine::Image& target;
        Engine::Color defaultColor;
        Engine::Color hoverColor;
        Engine::Color clickedColor;
        /// Whether the next `SwitchColor` shows the clicked colour.
        bool isDefaultSprite = true;
        /// The one on the component's own object, unless it is given.
        Engine::Ref<Engine::Button> pressableButton = {};
    };

    explicit SpriteColorChanger(Wiring wiring) : _scene(std::move(wiring)) {}

    void HoverColorEnter() const { _scene.target.color = _scene.hoverColor; }
    void HoverColorExit() const { _scene.target.color = _scene.defaultColor; }
    void SwitchColor();

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _scene;
};

}  // namespace Quillmar::ZOLT::UI
