#pragma once
// A collider gives its object a shape in the scene's physics world. It joins the rigid body on the
// same object; an object with colliders and no rigid body stands still (a static body) and follows
// its object when game code moves it. Sizes are in world units (1 unit = 1 metre) in the object's
// frame, scaled by its world scale when the collider enters the world.
//
// The fields are read when the collider enters the world (its object shown, or enabled): on a
// collider added to a visible object, or changed while in the world, call refresh() after setting
// them. Refreshing ends the collider's touches; the next step begins them anew.
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::physics {

class physics_world;
struct body_record;

// Layers for filtering: a collider is on one layer (0..15) and meets colliders whose layer is in its
// mask, when they have its layer in theirs.
inline constexpr std::uint16_t all_layers = 0xFFFF;
constexpr std::uint16_t layer_bit(int layer) {
    return static_cast<std::uint16_t>(1u << (layer & 15));
}

// The engine's own words for a shape, so no Box2D type leaves the physics .cpp files.
struct collider_shape {
    enum class kind { box, circle, polygon, edges };
    kind type = kind::box;
    vec2 size{1, 1};           // box
    float angle = 0;           // box, degrees
    float radius = 0.5f;       // circle
    std::vector<vec2> points;  // polygon (convex, 3 to 8 points), edges (2 or more)
    bool loop = false;         // edges: close back to the first point
};

class collider : public component {
  public:
    vec2 offset{0, 0};  // centre of the shape from the object's origin
    bool is_trigger = false;
    float density = 1.0f;  // kg per square metre: with the area, the body's mass
    float friction = 0.4f;
    float restitution = 0.0f;
    int layer = 0;
    std::uint16_t collides_with = all_layers;

    // A disabled collider is out of the world (touching partners get their exit), as if hidden; its
    // shape is kept for its return.
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Rebuilds the shape from the fields (and tries again after a refused shape).
    void refresh();
    bool in_world() const { return live_; }

    // The object's world: the hooks keep it in and out with the object's visibility.
    void on_visible() override;
    void on_hidden() override;
    void on_destroyed() override;
    ~collider() override;

    virtual collider_shape shape() const = 0;

  private:
    friend class physics_world;
    void enter_world();
    void leave_world();

    bool enabled_ = true;
    physics_world* world_ = nullptr;  // the world that holds its shape, in play or parked
    bool live_ = false;               // in play: touches and queries see it
    std::uint64_t serial_ = 0;  // which stay in the world this is; contacts of an earlier stay are stale
};

}  // namespace engine::physics
