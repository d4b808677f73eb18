/*
 * Samples an object on a fixed grid and returns the canvas points where a touch could land on it.
 * An interface object is sampled over its placed rectangle without further tests. A world object
 * goes through the camera's world-to-canvas transform and takes its geometry from the first source
 * it has: a visible pointer_shape, then its visible colliders, then its visible sprite. Finding a
 * source ends the search even if all its samples are rejected, so the result can be empty for an
 * object that has one.
 */
#include "platform/engine/input/touch_points.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/camera.h"
#include "platform/engine/input/hit_list.h"
#include "platform/engine/input/pointer_shape.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/placement.h"

namespace engine::input {

namespace {
// Fractions across the object, the middle first (so the first point is the centre), then nearer and
// nearer its edges.
constexpr float spread[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

// The upright box around a collider's shape, in its object's frame.
rect local_box(const physics::collider& c) {
    const physics::collider_shape shape = c.shape();
    std::vector<vec2> corners;
    switch (shape.type) {
        case physics::collider_shape::kind::box: {
            // Shape angles are in degrees, the rotation takes radians. A 4 by 2 box turned by 90
            // degrees has corners at x -1 and 1, y -2 and 2, so its upright box is 2 wide and 4
            // high.
            const affine2 turn = affine2::rotate(shape.angle * std::numbers::pi_v<float> / 180.0f);
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f})
                    corners.push_back(turn.apply({sx * shape.size.x, sy * shape.size.y}));
            break;
        }
        case physics::collider_shape::kind::circle:
            corners = {{-shape.radius, -shape.radius}, {shape.radius, shape.radius}};
            break;
        default:
            corners = shape.points;
            break;
    }
    // A shape without points becomes a box of no size, so all samples fall on its offset.
    if (corners.empty()) return {c.offset.x, c.offset.y, 0, 0};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The offset is added after the turn, so the shape's angle does not move it.
    return {c.offset.x + x0, c.offset.y + y0, x1 - x0, y1 - y0};
}

// Calls `at` 25 times, finishing the middle row before any other: (0.5, 0.5), (0.25, 0.5), (0.75,
// 0.5) and so on.
template <typename F>
void over_grid(F&& at) {
    for (float fy : spread)
        for (float fx : spread) at(fx, fy);
}
}  // namespace

std::vector<vec2> touch_points(const game_object& o) {
    std::vector<vec2> points;
    if (o.is_interface) {
        const ui::placement p = ui::placement_of(o);
        over_grid([&](float fx, float fy) {
            points.push_back(p.to_canvas.apply({p.local.x + fx * p.local.w, p.local.y + fy * p.local.h}));
        });
        return points;
    }
    scene* s = o.owner();
    if (!s) return points;
    const camera* cam = s->extension<hit_list>().world_camera(*s);
    if (!cam) return points;
    const affine2 to_canvas = cam->world_to_canvas();
    for (auto& c : o.components()) {
        if (!c->visible()) continue;
        if (auto* shape = dynamic_cast<const pointer_shape*>(c.get())) {
            const rect b = shape->world_bounds();
            over_grid([&](float fx, float fy) {
                const vec2 w{b.x + fx * b.w, b.y + fy * b.h};
                // The bounds may be larger than the outline, so each sample is tested against the
                // shape itself.
                if (shape->contains_world_point(w)) points.push_back(to_canvas.apply(w));
            });
            return points;
        }
    }
    // Colliders: points of their boxes (in the object's frame) that the physics world says lie on them.
    std::vector<const physics::collider*> colliders;
    for (auto& c : o.components())
        if (auto* col = dynamic_cast<const physics::collider*>(c.get()); col && col->visible())
            colliders.push_back(col);
    if (!colliders.empty()) {
        const affine2 place = world_transform(o);
        for (const physics::collider* col : colliders) {
            const rect box = local_box(*col);
            over_grid([&](float fx, float fy) {
                const vec2 w = place.apply({box.x + fx * box.w, box.y + fy * box.h});
                // The sample counts only if this very collider is found there. For a circle of
                // radius 1 at scale 1, the sample at fractions (0.1, 0.1) lies at (-0.8, -0.8),
                // about 1.13 from the centre, and drops out.
                const auto under = physics::physics_world::of(*s).colliders_at(w);
                if (std::find(under.begin(), under.end(), col) != under.end())
                    points.push_back(to_canvas.apply(w));
            });
        }
        return points;
    }
    if (auto* sprite = o.get_component<sprite_renderer>(); sprite && sprite->visible()) {
        // The sprite's rectangle is centred on the object's origin: at width 10, fraction 0.1
        // gives x = -4.
        const affine2 placed = to_canvas * world_transform(o);
        over_grid([&](float fx, float fy) {
            points.push_back(placed.apply({(fx - 0.5f) * sprite->size.x, (fy - 0.5f) * sprite->size.y}));
        });
    }
    return points;
}

}  // namespace engine::input
