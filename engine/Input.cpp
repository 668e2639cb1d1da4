/*
 * Keeps weak references to enabled actions and raises their events as devices come and go.
 * Disabling only clears a flag, which `Raise` checks along with lifetime and usage.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Engine {

std::string_view NameOf(XrNode node) {
    constexpr std::array<std::string_view, 3> kNames{"Head", "LeftHand", "RightHand"};
    // The names follow the enumerators' order; `at` throws for a value beyond them.
    return kNames.at(static_cast<std::size_t>(node));
}

bool InputDevice::Has(std::string_view usage) const {
    return std::ranges::find(usages, usage) != usages.end();
}

void InputAction::Enable() {
    auto& actions = App().devices._actions;
    // Removing the action's earlier entry keeps a repeated enable from raising its events twice.
    std::erase_if(actions,
                  [this](const auto& known) { return known.expired() || known.lock().get() == this; });
    actions.push_back(weak_from_this());
    _enabled = true;
}

void InputDevices::Attach(const InputDevice& device) {
    Raise(&InputAction::Started, device);
}

void InputDevices::Detach(const InputDevice& device) {
    Raise(&InputAction::Canceled, device);
}

void InputDevices::Raise(Phase phase, const InputDevice& device) const {
    // A copy, because a handler may enable further actions.
    for (const auto& known : std::vector(_actions)) {
        // The locked pointer keeps the action alive while its handlers run. An action that an
        // earlier handler disabled is skipped.
        const auto action = known.lock();
        if (action && action->_enabled && (action->_usage.empty() || device.Has(action->_usage))) {
            Log::Guard([&] { (*action.*phase).Raise({device}); });
        }
    }
}

}  // namespace Engine
