/*
 * Finds the canvas point at which a press would get to a given object. aim_at tries the object's
 * candidate points in order, runs the engine's hit test on each and takes the first whose result
 * reaches accepts. When none does, it words the reason from the first point that lay on the
 * canvas.
 */
#include "app/pointer_aim.h"

#include <cstdio>

#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/touch_points.h"
#include "platform/engine/ui/layout.h"

namespace app {

namespace {
bool inside(const engine::game_object& o, const engine::game_object& ancestor) {
    for (const engine::game_object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The search starts at the target itself, so an object that takes the pointer is its own answer;
// null means nothing up to the root does.
const engine::game_object* nearest_taker(const engine::game_object& target) {
    for (const engine::game_object* p = &target; p; p = p->parent())
        if (engine::input::takes_pointer(*p)) return p;
    return nullptr;
}

std::string point_text(engine::vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}
}  // namespace

bool reaches(const engine::game_object* hit, const engine::game_object& target) {
    if (!hit) return false;
    if (inside(*hit, target)) return true;
    // A label is reached only through exactly its nearest taker: a hit on the button around it
    // counts, a hit on another object inside that button does not.
    return !engine::input::takes_pointer(target) && hit == nearest_taker(target);
}

aim aim_at(engine::runtime& rt, const engine::game_object& target) {
    const std::string name = "'" + target.name() + "'";
    if (!nearest_taker(target)) return {false, {}, name + " does not take the pointer"};
    const std::vector<engine::vec2> points = engine::input::touch_points(target);
    if (points.empty()) return {false, {}, name + " has no place on the screen"};
    const engine::rect canvas{0, 0, engine::ui::canvas_width, engine::ui::canvas_height};
    const engine::vec2* first = nullptr;
    const engine::game_object* in_the_way = nullptr;
    for (const engine::vec2& p : points) {
        if (!canvas.contains(p)) continue;
        const engine::game_object* hit = engine::input::hit(rt, p);
        if (reaches(hit, target)) return {true, p, ""};
        // Only the first on-canvas point is kept for the messages, with what was hit there, which
        // may be null.
        if (!first) {
            first = &p;
            in_the_way = hit;
        }
    }
    if (!first) return {false, {}, name + " is off the screen"};
    // Scrolled out of its list's view: the list cuts it away wherever it is.
    if (target.parent())
        if (const engine::game_object* list = engine::input::scroll_owner(*target.parent());
            list && !engine::input::lies_on(*list, *first))
            return {false, {}, name + " is out of view in " + list->path()};
    if (!in_the_way) return {false, {}, name + " is out of the pointer's reach at " + point_text(*first)};
    return {false, {}, "covered by " + in_the_way->path()};
}

}  // namespace app
