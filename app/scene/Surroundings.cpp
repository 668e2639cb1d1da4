#include "app/scene/Icons.h"
#include "app/scene/Launcher.h"
#include "app/scene/Panels.h"
#include "app/ui/ControllerVisuals.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;
using Engine::XrNode;

constexpr Engine::Sky kDusk{.zenith = Rgb(0x0B1224), .horizon = Rgb(0x3B5280)};
constexpr float kEyeHeight = 1.6F;

void AddModel(Object& object, const Engine::Sprite& sprite) {
    object.size = glm::vec2(0.075F);
    AddIcon(object, Inside(object), sprite, kFaint);
}

/// The hands rest at the lower corners of the view, and move with the viewer.
void AddHand(Object& viewer, XrNode node, const Object& leftModel, const Object& rightModel) {
    const bool isLeft = node == XrNode::LeftHand;
    auto& hand = viewer.AddChild(std::string(NameOf(node)));
    hand.transform.position = {isLeft ? -0.3F : 0.3F, -0.205F, 0.5F};

    auto& mesh = hand.AddChild("Mesh");
    AddModel(mesh, isLeft ? Icons::kLeftHand : Icons::kRightHand);
    mesh.Add<Engine::HandMesh>();

    const auto detected = [&] {
        return Engine::InputActionSlot{
            std::make_shared<Engine::InputAction>(isLeft ? Engine::kLeftHandUsage : Engine::kRightHandUsage)};
    };
    hand.Add<UI::HideHandVisualizationController>({.controllerDetectedAction = detected()});
    hand.Add<UI::ControllerVisualizerVRX>({.handNode = node,
                                           .VRXControllerLeft = leftModel,
                                           .VRXControllerRight = rightModel,
                                           .controllerDetectedAction = detected()});
}

}  // namespace

VorlaCamera& BuildSurroundings(Object& scene) {
    auto& floor = scene.AddChild("Ground");
    floor.transform.position.y = -kEyeHeight;
    auto& ground = floor.Add<Engine::Ground>();
    ground.color = Rgb(0x0E1524);
    ground.gridColor = Rgb(0x2A3A5C);

    auto& viewer = scene.AddChild("Viewer");
    viewer.transform.position.z = -kViewingDistance;
    viewer.Add<Engine::Camera>();

    auto& models = scene.AddChild("Models", false);
    const auto controller = [](Object& model) { AddModel(model, Icons::kController); };
    const auto& leftModel = models.AddTemplate("LeftController", controller);
    const auto& rightModel = models.AddTemplate("RightController", controller);
    AddHand(viewer, XrNode::LeftHand, leftModel, rightModel);
    AddHand(viewer, XrNode::RightHand, leftModel, rightModel);

    return viewer.Add<VorlaCamera>({
        .vrCamera = {.ClearFlags = Engine::ClearMode::Sky,
                     .ClearColor = kSunken,
                     .SkyBox = &kDusk,
                     .NearPlaneDistance = 0.1F,
                     .FarPlaneDistance = 100},
        // Clear, so that the passthrough underlay shows.
        .arCamera = {.ClearFlags = Engine::ClearMode::SolidColor,
                     .ClearColor = kClear,
                     .NearPlaneDistance = 0.1F,
                     .FarPlaneDistance = 20},
        .vrGroundCamera = floor,
    });
}

}  // namespace Quillmar::ZOLT::Scene
