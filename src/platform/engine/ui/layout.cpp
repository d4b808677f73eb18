/*
 * Resolves an object's rectangle through its interface parents and offers presets for common
 * layouts. The presets rely on rect_within() adding size to the anchor span.
 */
#include "platform/engine/ui/layout.h"

namespace engine::ui {

// The recursion ends at the first parent that is not interface, where the canvas takes over.
rect canvas_rect(const game_object& object) {
    const rect parent = (object.parent() && object.parent()->is_interface)
                            ? canvas_rect(*object.parent())
                            : rect{0, 0, canvas_width, canvas_height};
    return rect_within(object, parent);
}

void stretch(game_object& object, float left, float top, float right, float bottom) {
    object.is_interface = true;
    object.layout.anchor_min = {0, 0};
    object.layout.anchor_max = {1, 1};
    object.layout.pivot = {0, 0};
    object.layout.position = {left, top};
    // Negative sizes shrink the full span: margins of 10 and 20 in a 1080 wide parent leave 1050.
    object.layout.size = {-(left + right), -(top + bottom)};
}

void place(game_object& object, vec2 anchor, vec2 position, vec2 size) {
    object.is_interface = true;
    // Equal anchors span nothing, so size is the actual size.
    object.layout.anchor_min = object.layout.anchor_max = anchor;
    object.layout.pivot = {0.5f, 0.5f};
    object.layout.position = position;
    object.layout.size = size;
}

void band(game_object& object, float top, float height, float side_margin) {
    object.is_interface = true;
    object.layout.anchor_min = {0, 0};
    object.layout.anchor_max = {1, 0};
    object.layout.pivot = {0, 0};
    object.layout.position = {side_margin, top};
    object.layout.size = {-2 * side_margin, height};
}

}  // namespace engine::ui
