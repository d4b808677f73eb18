#include "platform/engine/input/touch_points.h"

#include "platform/engine/camera.h"
#include "platform/engine/input/hit_list.h"
#include "platform/engine/input/pointer_shape.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/ui/placement.h"

namespace engine::input {

namespace {
// Fractions across the object, the middle first (so the first point is the centre), then nearer and
// nearer its edges.
constexpr float spread[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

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
                if (shape->contains_world_point(w)) points.push_back(to_canvas.apply(w));
            });
            return points;
        }
    }
    if (auto* sprite = o.get_component<sprite_renderer>(); sprite && sprite->visible()) {
        const affine2 placed = to_canvas * world_transform(o);
        over_grid([&](float fx, float fy) {
            points.push_back(placed.apply({(fx - 0.5f) * sprite->size.x, (fy - 0.5f) * sprite->size.y}));
        });
    }
    return points;
}

}  // namespace engine::input
