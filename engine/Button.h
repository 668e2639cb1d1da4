#pragma once

#include <vector>

#include "engine/Control.h"
#include "engine/Pointer.h"

namespace Engine {

/// A pressable button. Its object needs a `BoxCollider`.
class Button : public Control, public PointerListener {
public:
    Support::Event<> Clicked;
    Support::Event<> HoverEntered;
    Support::Event<> HoverExited;

protected:
    virtual void OnClick() { Clicked.Raise(); }

private:
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;
    void OnDisable() override;

    bool _isHovered = false;
};

/// A button that is on or off, and flips with each click.
class Toggle : public Button {
public:
    bool IsOn() const { return _isOn; }
    /// Sets the state without a click.
    void SetOn(bool on);

    Support::Event<bool> Changed;

private:
    void OnClick() override;

    bool _isOn = false;
};

/// Toggles of which exactly one is on.
class ToggleCollection : public Component {
public:
    struct Wiring {
        std::vector<Toggle*> toggles;
    };

    explicit ToggleCollection(Wiring wiring) : _toggles(std::move(wiring.toggles)) {}

    int CurrentIndex() const { return _currentIndex; }
    /// An index without a toggle is ignored.
    void SetCurrentIndex(int index);

private:
    void OnCreate() override;

    std::vector<Toggle*> _toggles;
    int _currentIndex = 0;
};

}  // namespace Engine
