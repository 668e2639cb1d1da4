/*
 * Flattens the scene into a list of rectangles, gradients and texts in pixels, ordered from back
 * to front. The background comes first, then a walk down the object tree, which passes position,
 * clip and opacity from parent to child. Projection uses the camera's position and looks along
 * positive z, whatever the camera's rotation. The ray for a pixel is built from the same focal
 * length, so that pointing and drawing agree.
 */
#include "desktop/Picture.h"

#include <algorithm>
#include <cmath>

#include "app/scene/Launcher.h"
#include "engine/Application.h"
#include "engine/ScrollView.h"

namespace Desktop {
namespace {

using Engine::App;
using Engine::Color;
using Engine::Object;
using Engine::Transform;

// Where a headset would show the room.
constexpr Color kPassthroughBackdrop{0.25F, 0.26F, 0.28F, 1};
constexpr float kDisabledAlpha = 0.35F;

/// In pixels: the longest at which the whole launcher still fits the view.
float FocalLength(glm::ivec2 size) {
    // The tighter direction decides: if the extent were 2 by 1 metres, 1000 by 600 pixels would
    // give 500 and 600 per metre, and 500 would be taken.
    const auto pixelsPerMetre = glm::vec2(size) / Quillmar::ZOLT::Scene::kViewExtent;
    return std::min(pixelsPerMetre.x, pixelsPerMetre.y) * Quillmar::ZOLT::Scene::kViewingDistance;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Areas that do not meet give a size of zero or less, which `IsEmpty` recognises: 0 to 10 and 20
// to 30 give a width of -10.
Area Intersection(const Area& a, const Area& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

bool IsEmpty(const Area& area) {
    return area.width <= 0 || area.height <= 0;
}

class Photographer {
public:
    Photographer(const Engine::Camera& camera, glm::ivec2 size)
        : _camera(camera),
          _eye(camera.Owner().World().position),
          _view{0, 0, size.x, size.y},
          _focalLength(FocalLength(size)) {}

    // Moves the picture out, so a photographer is good for one shot.
    Picture Take() && {
        AddBackground();
        AddObject(App().root, {}, _view, 1);
        return std::move(_picture);
    }

private:
    /// Where a rectangle that faces the camera appears.
    Area Project(const glm::vec3& centre, glm::vec2 extent) const {
        const auto offset = centre - _eye;
        const float scale = _focalLength / offset.z;
        // Pixels count downwards while the scene's y points up, hence the minus.
        const auto middle =
            glm::vec2(_view.width, _view.height) / 2.0F + glm::vec2(offset.x, -offset.y) * scale;
        const auto from = middle - extent * scale / 2.0F;
        const auto to = middle + extent * scale / 2.0F;
        // Edges are rounded rather than the size, so that neighbours with a common edge meet
        // without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
        return {Round(from.x), Round(from.y), Round(to.x) - Round(from.x), Round(to.y) - Round(from.y)};
    }

    void AddBackground() {
        const auto& settings = App().renderSettings;
        // Goes in first, so a translucent background colour lets it show through.
        if (!settings.passthroughLayers.empty()) {
            _picture.push_back({_view, _view, Shape{kPassthroughBackdrop, 0}});
        }
        if (_camera.clearMode == Engine::ClearMode::Sky && settings.skybox) {
            const int horizon = _view.height / 2;
            const auto [zenith, glow] = *settings.skybox;
            _picture.push_back({{0, 0, _view.width, horizon}, _view, Gradient{zenith, glow}});
            _picture.push_back({{0, horizon, _view.width, _view.height - horizon}, _view, Shape{glow, 0}});
        } else if (_camera.clearMode == Engine::ClearMode::SolidColor) {
            _picture.push_back({_view, _view, Shape{_camera.background, 0}});
        }
    }

    /// The floor comes out of the haze at the horizon; dots mark its grid.
    void AddGround(const Engine::Ground& ground, float height) {
        constexpr int kReach = 24;
        constexpr float kSpacing = 0.6F;
        const int horizon = _view.height / 2;
        const int haze = _view.height / 6;
        _picture.push_back({{0, horizon, _view.width, haze},
                            _view,
                            Gradient{{glm::vec3(ground.color), 0.25F}, ground.color}});
        // Reaches below the view, where the clip cuts it off. At a height of 600 the haze covers
        // 300 to 400 and this covers the rest.
        _picture.push_back({{0, horizon + haze, _view.width, _view.height}, _view, Shape{ground.color, 0}});

        for (int row = 0; row < kReach; ++row) {
            // Dots fade with distance: row 0 is opaque, row 12 half so, and row 23, at 13.8 along
            // z, almost gone.
            const Color color{glm::vec3(ground.gridColor), 1 - static_cast<float>(row) / kReach};
            for (int column = -kReach; column <= kReach; ++column) {
                const auto dot =
                    Project(glm::vec3(column, 0, row) * kSpacing + glm::vec3(0, height, 0), {0.03F, 0.014F});
                // Also drops distant dots whose width or height rounds to nothing.
                if (!IsEmpty(Intersection(dot, _view))) {
                    _picture.push_back({dot, _view, Shape{color, dot.height / 2}});
                }
            }
        }
    }

    // `clip` and `alpha` are copies, so what an object changes reaches its descendants but not its
    // siblings.
    void AddObject(const Object& object, const Transform& parent, Area clip, float alpha) {
        const auto world = parent.ToOuter(object.transform);
        if (const auto* group = object.Get<Engine::Group>()) {
            alpha *= group->alpha;
        }
        if (const auto* ground = object.Get<Engine::Ground>()) {
            AddGround(*ground, world.position.y);
        }
        // An object without a size is a mere container: it draws nothing itself, and its children
        // are still visited.
        if (object.size != glm::vec2(0)) {
            const float depth = world.position.z - _eye.z;
            // Leaves out the children too. With a near clip above zero, it also keeps the
            // projection from dividing by a depth of zero.
            if (depth < _camera.nearClip || depth > _camera.farClip) {
                return;
            }
            const auto area = Project(world.position, object.size * glm::vec2(world.scale));
            // The whole branch is skipped, including children that would reach into the clip from
            // outside their parent.
            if (IsEmpty(Intersection(area, clip))) {
                return;
            }
            if (const auto* control = object.Get<Engine::Control>(); control && !control->IsEnabled()) {
                // Dims the children as well: a disabled control in a group at 0.5 is drawn at
                // 0.175.
                alpha *= kDisabledAlpha;
            }
            // Corner radii and font sizes are in the object's own units. At a scale of 0.001, a
            // focal length of 1000 and a depth of 2, one unit is half a pixel.
            AddVisuals(object, area, clip, {1, 1, 1, alpha}, world.scale.y * _focalLength / depth);
            if (object.Get<Engine::ScrollView>()) {
                // Comes after the view's own visuals, so it limits the content and not the frame.
                clip = Intersection(area, clip);
            }
        }
        for (const auto& child : object.Children()) {
            if (child->IsActive()) {
                AddObject(*child, world, clip, alpha);
            }
        }
    }

    void AddVisuals(const Object& object, const Area& area, const Area& clip, const Color& tint,
                    float pixelsPerUnit) {
        if (const auto* image = object.Get<Engine::Image>(); image && image->IsRunning()) {
            const int radius = Round(image->cornerRadius * pixelsPerUnit);
            // Whole pixels, so that the line is the same on all four sides at any size.
            const int line = image->outline ? std::max(Round(pixelsPerUnit), 1) : 0;
            if (image->outline) {
                // The outline is a full shape beneath the face, which is inset by the line's
                // width. The face's radius shrinks by as much, so both curves run parallel.
                _picture.push_back({area, clip, Shape{*image->outline * tint, radius}});
            }
            const Area face{area.x + line, area.y + line, area.width - 2 * line, area.height - 2 * line};
            _picture.push_back(
                {face, clip, Shape{image->color * tint, std::max(radius - line, 0), image->sprite}});
        }
        if (const auto* label = object.Get<Engine::Label>(); label && label->IsRunning()) {
            // Text is also clipped to its own area. Its size stays at 1 or more, which the
            // painter's line pitch depends on.
            _picture.push_back({area, Intersection(area, clip),
                                Writing{.text = label->Displayed(),
                                        .color = label->color * tint,
                                        .size = std::max(Round(label->fontSize * pixelsPerUnit), 1),
                                        .bold = label->bold,
                                        .alignment = label->alignment,
                                        .wraps = label->wraps,
                                        .caret = label->caret}});
        }
    }

    const Engine::Camera& _camera;
    glm::vec3 _eye;
    Area _view;
    float _focalLength;
    Picture _picture;
};

}  // namespace

// Without a camera the picture is empty, and painting it leaves a black view.
Picture TakePicture(glm::ivec2 size) {
    const auto* camera = App().mainCamera.Get();
    return camera ? Photographer(*camera, size).Take() : Picture{};
}

// Reverses the projection: at 800 by 600, pixel (500, 200) gives the direction (100, 100, focal
// length). The direction is not normalised. Without a camera the ray starts at the origin.
Engine::Ray RayThrough(glm::vec2 pixel, glm::ivec2 size) {
    const auto* camera = App().mainCamera.Get();
    const auto offset = pixel - glm::vec2(size) / 2.0F;
    return {camera ? camera->Owner().World().position : glm::vec3(0),
            {offset.x, -offset.y, FocalLength(size)}};
}

}  // namespace Desktop
