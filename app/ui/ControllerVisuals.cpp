#include "app/ui/ControllerVisuals.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT::UI {

namespace Log = Engine::Log;
using Engine::XrNode;

void ControllerObserver::OnEnable() {
    if (const auto& action = _controllerDetectedAction.action) {
        action->Started.Add({this, &ControllerObserver::RenderControllerVisuals});
        action->Canceled.Add({this, &ControllerObserver::RemoveControllerVisuals});
        if (!_controllerDetectedAction.isShared) {
            action->Enable();
        }
    }
}

void ControllerObserver::OnDisable() {
    if (const auto& action = _controllerDetectedAction.action) {
        action->Started.Remove({this, &ControllerObserver::RenderControllerVisuals});
        action->Canceled.Remove({this, &ControllerObserver::RemoveControllerVisuals});
        if (!_controllerDetectedAction.isShared) {
            action->Disable();
        }
    }
}

void HideHandVisualizationController::OnEnable() {
    _handMeshVisualizer = Owner().Find<Engine::HandMesh>();
    ControllerObserver::OnEnable();
}

void HideHandVisualizationController::ShowHand(bool shown) {
    if (!_handMeshVisualizer) {
        _handMeshVisualizer = Owner().Find<Engine::HandMesh>();
    }
    if (_handMeshVisualizer) {
        _handMeshVisualizer->SetEnabled(shown);
    }
}

ControllerVisualizerVRX::ControllerVisualizerVRX(Wiring wiring)
    : ControllerObserver(std::move(wiring.controllerDetectedAction)),
      HandNode(wiring.handNode),
      _leftModel(wiring.VRXControllerLeft),
      _rightModel(wiring.VRXControllerRight) {}

void ControllerVisualizerVRX::OnEnable() {
    if (HandNode == XrNode::LeftHand) {
        _targetUsage = Engine::kLeftHandUsage;
    } else if (HandNode == XrNode::RightHand) {
        _targetUsage = Engine::kRightHandUsage;
    }
    ControllerObserver::OnEnable();
}

void ControllerVisualizerVRX::RenderControllerVisuals(const Engine::InputDevice& inputDevice) {
    if (inputDevice.isXrController && inputDevice.Has(_targetUsage)) {
        InstantiateControllerVisuals(inputDevice);
    }
}

void ControllerVisualizerVRX::InstantiateControllerVisuals(const Engine::InputDevice&) {
    Log::Guard([this] {
        if (_controllerObject) {
            Log::Info("Replacing the controller model " + _controllerObject->name);
            _controllerObject->Destroy();
        }
        auto& model = (HandNode == XrNode::LeftHand ? _leftModel : _rightModel).Clone(Engine::App().root);
        _controllerObject = &model;
        model.SetParent(Owner());
        model.transform = {.scale = model.transform.scale};
        model.SetActive(true);
    });
}

void ControllerVisualizerVRX::RemoveControllerVisuals(const Context&) {
    if (_controllerObject) {
        Log::Info(fmt::format("Controller lost: {}", NameOf(HandNode)));
        Log::Info("Hiding the controller model " + _controllerObject->name);
        _controllerObject->SetActive(false);
    }
}

}  // namespace Quillmar::ZOLT::UI
