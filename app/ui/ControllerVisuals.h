#pragma once

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Visuals.h"

namespace Quillmar::ZOLT::UI {

/// While enabled, follows the action that starts when a controller is detected and is cancelled when it is
/// lost.
class ControllerObserver : public Engine::Component {
public:
    using Context = Engine::InputAction::Context;

    virtual void RenderControllerVisuals(const Context& context) = 0;
    virtual void RemoveControllerVisuals(const Context& context) = 0;

protected:
    explicit ControllerObserver(Engine::InputActionSlot action)
        : _controllerDetectedAction(std::move(action)) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::InputActionSlot _controllerDetectedAction;
};

/// Hides the hand mesh in or below its object while a controller is held.
class HideHandVisualizationController : public ControllerObserver {
public:
    struct Wiring {
        Engine::InputActionSlot controllerDetectedAction;
    };

    explicit HideHandVisualizationController(Wiring wiring)
        : ControllerObserver(std::move(wiring.controllerDetectedAction)) {}

    void RenderControllerVisuals(const Context&) override { ShowHand(false); }
    void RemoveControllerVisuals(const Context&) override { ShowHand(true); }

private:
    void OnEnable() override;

    void ShowHand(bool shown);

    Engine::Ref<Engine::HandMesh> _handMeshVisualizer;
};

/// Shows a controller model for one hand while that hand's controller is present.
class ControllerVisualizerVRX : public ControllerObserver {
public:
    struct Wiring {
        Engine::XrNode handNode = Engine::XrNode::LeftHand;
        const Engine::Object& VRXControllerLeft;
        const Engine::Object& VRXControllerRight;
        Engine::InputActionSlot controllerDetectedAction;
    };

    explicit ControllerVisualizerVRX(Wiring wiring);

    void RenderControllerVisuals(const Context& context) override { RenderControllerVisuals(context.device); }
    void RemoveControllerVisuals(const Context& context) override;

    /// Acts only for this hand's XR controller.
    void RenderControllerVisuals(const Engine::InputDevice& inputDevice);
    /// Replaces the model with a fresh one. A failure is logged.
    void InstantiateControllerVisuals(const Engine::InputDevice& inputDevice);

    /// A change counts for the choice of device from the next enable on.
    Engine::XrNode HandNode;

private:
    void OnEnable() override;

    const Engine::Object& _leftModel;
    const Engine::Object& _rightModel;
    std::string_view _targetUsage;
    Engine::Ref<Engine::Object> _controllerObject;
};

}  // namespace Quillmar::ZOLT::UI
