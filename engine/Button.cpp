/*
 * Turns pointer calls into button events, and clicks into toggle flips that a collection corrects
 * through `Clicked`.
 */
#include "engine/Button.h"

namespace Engine {

void Button::OnPointerEnter() {
    if (IsInteractable()) {
        _isHovered = true;
        HoverEntered.Raise();
    }
}

void Button::OnPointerExit() {
    // Does not ask for interactability, so a button switched off while hovered still reports the
    // exit, and just once.
    if (std::exchange(_isHovered, false)) {
        HoverExited.Raise();
    }
}

void Button::OnPointerClick() {
    if (IsInteractable()) {
        OnClick();
    }
}

void Button::OnDisable() {
    Control::OnDisable();
    OnPointerExit();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) != on) {
        Changed.Raise(on);
    }
}

void Toggle::OnClick() {
    SetOn(!_isOn);
    Button::OnClick();
}

void ToggleCollection::OnCreate() {
    for (int index = 0; auto* toggle : _toggles) {
        toggle->Clicked.Add([this, index] { SetCurrentIndex(index); });
        ++index;
    }
    SetCurrentIndex(0);
}

void ToggleCollection::SetCurrentIndex(int index) {
    if (index < 0 || index >= std::ssize(_toggles)) {
        return;
    }
    _currentIndex = index;
    for (int place = 0; auto* toggle : _toggles) {
        // A click on the toggle that is on has just flipped it off; this turns it on again, and
        // `Changed` fires for both.
        toggle->SetOn(place++ == index);
    }
}

}  // namespace Engine
