/*
 * Moves a collider in and out of the physics world as its component is shown, hidden, switched or
 * destroyed, and builds its Box2D fixtures. Showing and enabling both go through enter_world,
 * which attaches it; hiding and disabling go through leave_world, which parks it. Refreshing and
 * destroying detach it instead. live_ guards against entering twice or parking what is not in
 * play, while world_ tells whether there is anything to detach. make_fixtures turns the collider's
 * shape into scaled fixtures, or logs why it cannot.
 */
#include "platform/engine/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/physics/body_record.h"
#include "platform/engine/physics/physics_world.h"

namespace engine::physics {

void collider::on_visible() {
    enter_world();
}

void collider::on_hidden() {
    leave_world();
}

void collider::on_destroyed() {
    // The lifecycle hides a component before this hook, so a shown collider has left play by now.
    // Testing world_ rather than live_ lets one that is out of play be detached too.
    if (world_) world_->detach(*this, false);
}

collider::~collider() {
    // Only reached in the world when the object is freed without being torn down: leave quietly.
    if (world_) world_->detach(*this, true);
}

// Switching on while hidden only records the flag; on_visible enters the world later.
void collider::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (on)
        enter_world();
    else
        leave_world();
}

void collider::refresh() {
    if (world_) world_->detach(*this, false);  // the shape is built anew
    enter_world();
}

void collider::enter_world() {
    // Entering needs all of these at once, so callers may ask at any time. The lifecycle sets the
    // visible flag before it calls on_visible, so the check passes there.
    if (live_ || !enabled_ || !visible() || !object().owner()) return;
    physics_world::of(*object().owner()).attach(*this);
}

void collider::leave_world() {
    if (live_) world_->park(*this);
}

namespace {

b2Vec2 scaled(vec2 p, vec2 s) {
    return {p.x * s.x, p.y * s.y};
}

// Box2D asserts on (and silently boxes) a polygon without area; we would rather say so.
bool has_area(const std::vector<b2Vec2>& pts) {
    // The cross product is twice a triangle's area. Every triple is tried because the first points
    // may lie on one line: (0,0), (1,0), (2,0) gives 0, but a further point (0,1) gives an area.
    const float least = 4 * b2_linearSlop * b2_linearSlop;
    for (std::size_t i = 0; i < pts.size(); ++i)
        for (std::size_t j = i + 1; j < pts.size(); ++j)
            for (std::size_t k = j + 1; k < pts.size(); ++k)
                if (std::abs(b2Cross(pts[j] - pts[i], pts[k] - pts[i])) > least) return true;
    return false;
}

b2FixtureDef fixture_def(const collider& c, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.restitution;
    def.isSensor = c.is_trigger;
    def.filter.categoryBits = layer_bit(c.layer);
    def.filter.maskBits = c.collides_with;
    // The fixture points back at its collider, so it must not outlive it; the destructor's detach
    // covers an object freed without teardown.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    return def;
}

}  // namespace

// The fixtures belong to the body; the returned list only points at them, and is empty when the
// shape was refused.
std::vector<b2Fixture*> make_fixtures(b2Body& body, const collider& c, vec2 s) {
    const collider_shape shape = c.shape();
    const b2Vec2 centre = scaled(c.offset, s);
    // Sizes take the scale without its sign, while the centre and points keep it so that mirroring
    // moves them. A 2 by 1 box at scale (-3, 1) gets half sizes 3 and 0.5, and an offset x of 1
    // becomes -3.
    const vec2 abs_scale{std::abs(s.x), std::abs(s.y)};
    std::vector<b2Fixture*> made;
    auto add = [&](const b2Shape& sh) {
        const b2FixtureDef def = fixture_def(c, sh);
        // CreateFixture copies the shape, so the local shapes below may go out of scope
        // afterwards.
        made.push_back(body.CreateFixture(&def));
    };
    auto refuse = [&](const char* why) {
        log::warning("Collider on '" + c.object().path() + "' has no shape: " + why);
    };

    switch (shape.type) {
        case collider_shape::kind::box: {
            const float hx = shape.size.x * abs_scale.x * 0.5f, hy = shape.size.y * abs_scale.y * 0.5f;
            if (hx <= b2_linearSlop || hy <= b2_linearSlop) {
                refuse("the box is too small");
                break;
            }
            b2PolygonShape box;
            box.SetAsBox(hx, hy, centre, shape.angle * std::numbers::pi_v<float> / 180.0f);
            add(box);
            break;
        }
        case collider_shape::kind::circle: {
            // A radius of 0.5 at scale (2, 3) becomes 1.5.
            const float r = shape.radius * std::max(abs_scale.x, abs_scale.y);
            if (r <= b2_linearSlop) {
                refuse("the circle is too small");
                break;
            }
            b2CircleShape circle;
            circle.m_p = centre;
            circle.m_radius = r;
            add(circle);
            break;
        }
        case collider_shape::kind::polygon: {
            std::vector<b2Vec2> pts;
            for (vec2 p : shape.points) pts.push_back(centre + scaled(p, s));
            // Checked before Set, which asserts on a bad point count.
            if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || !has_area(pts)) {
                refuse("a polygon takes 3 to 8 points around an area");
                break;
            }
            b2PolygonShape poly;
            poly.Set(pts.data(), static_cast<int32>(pts.size()));
            add(poly);
            break;
        }
        case collider_shape::kind::edges: {
            // Two-sided segments: Box2D's chains collide from one side only, a trap for a ground line
            // drawn left to right.
            std::vector<b2Vec2> pts;
            for (vec2 p : shape.points) pts.push_back(centre + scaled(p, s));
            // Repeating the first point closes the loop: 4 points give 4 segments instead of 3.
            // With two points, closing would only lay the same segment twice.
            if (shape.loop && pts.size() > 2) pts.push_back(pts.front());
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                // Skips a segment that is too short but keeps the rest; the shape is refused only
                // if none is left.
                if (b2DistanceSquared(pts[i], pts[i + 1]) <= b2_linearSlop * b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(pts[i], pts[i + 1]);
                add(edge);
            }
            if (made.empty()) refuse("an edge takes two points apart");
            break;
        }
    }
    return made;
}

}  // namespace engine::physics
