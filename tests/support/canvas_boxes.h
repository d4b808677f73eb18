#pragma once
// An interface object at a fixed rectangle of the canvas (top left and size), for pointer tests.
#include <string>

#include "platform/engine/game_object.h"

namespace test_support {

inline engine::game_object& canvas_box(engine::game_object& parent, const std::string& name, engine::rect r) {
    auto& o = parent.add_child(name);
    o.is_interface = true;
    o.layout.anchor_min = o.layout.anchor_max = {0, 0};
    o.layout.pivot = {0, 0};
    o.layout.position = {r.x, r.y};
    o.layout.size = {r.w, r.h};
    return o;
}

}  // namespace test_support
