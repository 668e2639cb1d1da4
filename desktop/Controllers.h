/*
 * Adds a left and a right XR controller to the engine's input devices, or takes both out, and
 * remembers the last choice.
 */
#pragma once

#include "engine/Application.h"

namespace Desktop {

/// A pair of make-believe hand controllers.
class Controllers {
public:
    bool ArePresent() const { return _present; }

    void SetPresent(bool present) {
        _present = present;
        auto& devices = Engine::App().devices;
        for (const auto usage : {Engine::kLeftHandUsage, Engine::kRightHandUsage}) {
            // Detaching passes an equal description built afresh, not a kept handle.
            const Engine::InputDevice device{.isXrController = true, .usages = {std::string(usage)}};
            present ? devices.Attach(device) : devices.Detach(device);
        }
    }

private:
    bool _present = false;
};

}  // namespace Desktop
