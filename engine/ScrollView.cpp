/*
 * Lays out the rows and places content and thumb from one clamped `_offset`. Each frame repeats
 * this with distance 0, so changed rows or sizes take effect.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kShortestThumb = 24;

}  // namespace

void ScrollView::ScrollBy(float distance) {
    const float visible = Owner().size.y;
    const float total = StackRows();
    const float range = std::max(total - visible, 0.0F);
    _offset = std::clamp(_offset + distance, 0.0F, range);
    _wiring.content.transform.position.y = visible / 2 + _offset;

    auto& thumb = _wiring.thumb;
    thumb.SetActive(range > 0);
    if (range > 0) {
        thumb.size.y = std::max(visible * visible / total, kShortestThumb);
        // With 100 visible of 400 and an offset of 150, the thumb is 25 high and sits at 0, the
        // middle.
        thumb.transform.position.y = (visible - thumb.size.y) * (0.5F - _offset / range);
    }
}

void ScrollView::Reveal(const Object& object) {
    const float height = Owner().World().ToInner(object.World().position).y;
    const float reach = std::max((Owner().size.y - object.size.y) / 2, 0.0F);
    // In a view 100 high, an object 20 high at 80 may reach 40, so the list scrolls by -40.
    ScrollBy(std::clamp(height, -reach, reach) - height);
}

float ScrollView::StackRows() {
    float top = 0;
    for (const auto& row : _wiring.content.Children()) {
        row->transform.position.y = -top - row->size.y / 2;
        top += row->size.y + _wiring.gap;
    }
    return top - _wiring.gap;
}

}  // namespace Engine
