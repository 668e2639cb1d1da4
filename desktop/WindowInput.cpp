#include "desktop/WindowInput.h"

#include <algorithm>
#include <array>

#include "app/scene/Launcher.h"
#include "desktop/QuitRequest.h"
#include "engine/Log.h"

namespace Desktop {
namespace {

using Engine::App;
using Engine::TextField;

constexpr float kScrollPerNotch = 48;
constexpr float kMetresPerNotch = 0.1F;
constexpr float kNearest = Quillmar::ZOLT::Scene::kViewingDistance - 0.2F;
constexpr float kFarthest = Quillmar::ZOLT::Scene::kFarthestViewingDistance;

struct EditingKey {
    SDL_Keycode code;
    TextField::Key key;
};

constexpr auto kEditingKeys = std::to_array<EditingKey>({
    {SDLK_BACKSPACE, TextField::Key::Backspace},
    {SDLK_DELETE, TextField::Key::Delete},
    {SDLK_RETURN, TextField::Key::Enter},
    {SDLK_KP_ENTER, TextField::Key::Enter},
    {SDLK_LEFT, TextField::Key::Left},
    {SDLK_RIGHT, TextField::Key::Right},
    {SDLK_HOME, TextField::Key::Home},
    {SDLK_END, TextField::Key::End},
});

TextField* SelectedField() {
    return dynamic_cast<TextField*>(App().selection.Current());
}

}  // namespace

void WindowInput::HandleEvents(std::chrono::milliseconds patience) const {
    SDL_Event event;
    for (int more = SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); more != 0;
         more = SDL_PollEvent(&event)) {
        Engine::Log::Guard([&] { Handle(event); });
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            return;
        }
    }
}

void WindowInput::Handle(const SDL_Event& event) const {
    if (event.type == SDL_QUIT) {
        QuitRequest::Make();
    } else if (event.type == SDL_WINDOWEVENT) {
        _window.Invalidate();
    }
    if (!_isScripted) {
        Operate(event);
    }
}

void WindowInput::Operate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                App().pointer.Aim(std::nullopt);
            }
            return;
        case SDL_MOUSEMOTION:
            return AimAt(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                AimAt(event.button.x, event.button.y);
                event.type == SDL_MOUSEBUTTONDOWN ? App().pointer.Press() : App().pointer.Release();
            }
            return;
        case SDL_MOUSEWHEEL:
            TurnWheel(event.wheel.preciseY);
            return AimAt(event.wheel.mouseX, event.wheel.mouseY);
        case SDL_KEYDOWN:
            return PressKey(event.key.keysym);
        case SDL_TEXTINPUT:
            if (auto* field = SelectedField()) {
                field->Type(event.text.text);
            }
            return;
        default:
            return;
    }
}

void WindowInput::AimAt(int x, int y) const {
    App().pointer.Aim(RayThrough({x, y}, _window.Size()));
}

void WindowInput::TurnWheel(float notches) const {
    if (!App().pointer.Scroll(-notches * kScrollPerNotch)) {
        auto& z = _viewer.transform.position.z;
        z = std::clamp(z + notches * kMetresPerNotch, -kFarthest, -kNearest);
    }
}

void WindowInput::PressKey(const SDL_Keysym& key) const {
    if (key.sym == SDLK_F2) {
        _controllers.SetPresent(!_controllers.ArePresent());
    }
    auto* field = SelectedField();
    if (!field) {
        return;
    }
    const bool control = (key.mod & KMOD_CTRL) != 0;
    if (const auto* editing = std::ranges::find(kEditingKeys, key.sym, &EditingKey::code);
        editing != kEditingKeys.end()) {
        field->Press(editing->key, (key.mod & KMOD_SHIFT) != 0);
    } else if (control && key.sym == SDLK_a) {
        field->Select(0, field->Text().size());
    } else if (control && key.sym == SDLK_v) {
        field->Type(Window::ClipboardText());
    }
}

}  // namespace Desktop
