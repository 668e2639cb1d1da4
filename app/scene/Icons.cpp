/*
 * Draws the launcher's icons as lists of points on a grid, with x to the right and y downwards.
 * Arc turns a range of angles into points, Circle and Dot build on it, and Outline chains pieces
 * into one closed stroke, in which straight lines join each piece to the next. The sprites are
 * constants, initialised in the order they stand here, so one that is made from another must come
 * after it.
 */
#include "app/scene/Icons.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace Quillmar::ZOLT::Scene::Icons {
namespace {

using Engine::Sprite;
using Stroke = Sprite::Stroke;

/// Degrees run clockwise from three o'clock.
Stroke Arc(glm::vec2 centre, float radius, float from, float to) {
    constexpr int kSteps = 20;
    Stroke points;
    // Both ends are included, which makes 21 points: from 0 to 90 degrees they lie 4.5 degrees
    // apart.
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = glm::radians(std::lerp(from, to, static_cast<float>(step) / kSteps));
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Stroke Circle(glm::vec2 centre, float radius) {
    return Arc(centre, radius, 0, 360);
}

Stroke Dot(glm::vec2 centre) {
    return Circle(centre, 0.2F);
}

/// Joins the pieces into one closed outline.
Stroke Outline(std::initializer_list<Stroke> pieces) {
    Stroke points;
    for (const auto& piece : pieces) {
        points.insert(points.end(), piece.begin(), piece.end());
    }
    // Repeating the first point closes the stroke, so the pieces must hold at least one point
    // between them.
    points.push_back(points.front());
    return points;
}

// Works on a copy, so the sprite passed in keeps its shape.
Sprite Mirrored(Sprite sprite) {
    for (auto& stroke : sprite.strokes) {
        for (auto& point : stroke) {
            point.x = Sprite::kGrid - point.x;
        }
    }
    return sprite;
}

const Stroke kRibbon = Outline({{{6, 4}, {18, 4}, {18, 21}, {12, 16.5}, {6, 21}}});

}  // namespace

const Sprite kAlert{{Circle({12, 12}, 9.5), {{12, 7}, {12, 12.5}}, Dot({12, 16.5})}};
const Sprite kInfo{{Circle({12, 12}, 9.5), {{12, 11.5}, {12, 17}}, Dot({12, 7.5})}};
const Sprite kBookmark{{kRibbon}};
const Sprite kBookmarkFilled{.strokes = {kRibbon}, .filled = true};

const Sprite kBackspace{{Outline({{{8, 5}, {22, 5}, {22, 19}, {8, 19}, {2, 12}}}),
                         {{11.5, 9}, {17.5, 15}},
                         {{17.5, 9}, {11.5, 15}}}};
// The last arc runs on to 450 degrees, not 90, so that it keeps turning clockwise past 360. It
// ends at (18, 19), and the closing line back to (6.5, 19) makes the flat base.
const Sprite kCloud{
    {Outline({Arc({6.5, 14.5}, 4.5, 90, 262), Arc({12, 11}, 6, 190, 355), Arc({18, 15}, 4, 275, 450)})}};
const Sprite kEye{
    {Outline({Arc({12, 17}, 11.2F, 207, 333), Arc({12, 7}, 11.2F, 27, 153)}), Circle({12, 12}, 2.6F)}};
const Sprite kList{
    {Dot({4, 6}), Dot({4, 12}), Dot({4, 18}), {{9, 6}, {21, 6}}, {{9, 12}, {21, 12}}, {{9, 18}, {21, 18}}}};
const Sprite kMonitor{
    {Outline({{{3, 4}, {21, 4}, {21, 16}, {3, 16}}}), {{12, 16}, {12, 20}}, {{8, 20}, {16, 20}}}};
const Sprite kRemove{{{{4, 7}, {20, 7}},
                      {{9, 7}, {9.5, 3.5}, {14.5, 3.5}, {15, 7}},
                      {{6, 7}, {7, 21}, {17, 21}, {18, 7}},
                      {{12, 11}, {12, 17}}}};

const Sprite kHeadset{{Outline({Arc({5.5, 9.5}, 4, 180, 270),
                                Arc({18.5, 9.5}, 4, 270, 360),
                                Arc({18.5, 14.5}, 4, 0, 90),
                                {{15.5, 18.5}, {13, 15}, {11, 15}, {8.5, 18.5}},
                                Arc({5.5, 14.5}, 4, 90, 180)})}};

const Sprite kWifi{{Arc({12, 20}, 14.5, 227, 313), Arc({12, 20}, 9.8F, 227, 313), Arc({12, 20}, 5, 227, 313),
                    Dot({12, 19.5})}};
const Sprite kWifiOff = [] {
    auto sprite = kWifi;
    sprite.strokes.push_back({{4, 3}, {20, 21}});
    return sprite;
}();

// Arcs from 180 to 360 degrees pass over the top and round off the finger tips; the single points
// are the low places between fingers. The first arc ends at (11.5, 3), a line drops to (11.5, 11),
// and the next arc starts from (11.5, 9.5).
const Sprite kRightHand{.strokes = {Outline({Arc({10, 3}, 1.5, 180, 360),
                                             {{11.5, 11}},
                                             Arc({13, 9.5}, 1.5, 180, 360),
                                             {{14.5, 11.5}},
                                             Arc({16, 10.5}, 1.5, 180, 360),
                                             {{17.5, 12.5}},
                                             Arc({18.9F, 12}, 1.4F, 180, 360),
                                             Arc({14.3F, 17}, 6, 0, 90),
                                             Arc({12, 18}, 5, 90, 140),
                                             Arc({4.8F, 14.2F}, 1.5, 145, 315),
                                             {{8.5, 15.8F}}})},
                        .strokeWidth = 0.5};
const Sprite kLeftHand = Mirrored(kRightHand);

// The lower arc runs from 180 back to 0 and so passes through 90, the bottom. It joins (9.5, 20.5)
// to (14.5, 20.5), where the two side strokes end.
const Sprite kController{.strokes = {Circle({12, 7}, 5.5),
                                     Circle({10, 6}, 1.4F),
                                     Circle({14.3F, 5.5}, 0.7F),
                                     Circle({13.6F, 8.6F}, 0.7F),
                                     {{8.8F, 11.5}, {9.5, 20.5}},
                                     Arc({12, 20.5}, 2.5, 180, 0),
                                     {{14.5, 20.5}, {15.2F, 11.5}}},
                         .strokeWidth = 0.5};

}  // namespace Quillmar::ZOLT::Scene::Icons
