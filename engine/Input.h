#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/Event.h"

namespace Engine {

enum class XrNode { Head, LeftHand, RightHand };

std::string_view NameOf(XrNode node);

/// The usages that tell which hand a device is for.
inline constexpr std::string_view kLeftHandUsage = "LeftHand";
inline constexpr std::string_view kRightHandUsage = "RightHand";

struct InputDevice {
    bool Has(std::string_view usage) const;
    bool operator==(const InputDevice&) const = default;

    bool isXrController = false;
    std::vector<std::string> usages;
};

/// While enabled, starts when a device that it is bound to appears, and is cancelled when that device goes.
class InputAction : public std::enable_shared_from_this<InputAction> {
public:
    struct Context {
        const InputDevice& device;
    };

    /// Bound to the devices of one usage, or to all.
    explicit InputAction(std::string_view usage = {}) : _usage(usage) {}

    /// The action must be owned by a `std::shared_ptr`.
    void Enable();
    void Disable() { _enabled = false; }

    Support::Event<const Context&> Started;
    Support::Event<const Context&> Canceled;

private:
    friend class InputDevices;

    std::string _usage;
    bool _enabled = false;
};

/// A component's hold on an action.
struct InputActionSlot {
    std::shared_ptr<InputAction> action = {};
    /// A shared action is enabled and disabled by its owner, not by those who refer to it.
    bool isShared = false;
};

/// The host reports devices here as they come and go.
class InputDevices {
public:
    void Attach(const InputDevice& device);
    void Detach(const InputDevice& device);

private:
    friend class InputAction;

    using Phase = Support::Event<const InputAction::Context&> InputAction::*;

    void Raise(Phase phase, const InputDevice& device) const;

    std::vector<std::weak_ptr<InputAction>> _actions;
};

}  // namespace Engine
