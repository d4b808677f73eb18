#pragma once
// A rigid body moves its object by the physics of the scene's world. Dynamic bodies answer to
// gravity, forces and contacts; kinematic ones move only by their velocity; static ones stand.
// The body joins the world when its object is shown and leaves it when hidden or destroyed; it comes
// back at rest (a velocity set while hidden is kept for its return, as pools do when they spawn).
// While hidden it is parked, not freed, so showing it again allocates nothing.
//
// After each step the body drives its object's world position and rotation; moving the object from
// game code (position, set_world_position) moves the body at the next step or query.
// Units: metres, seconds, kilograms, degrees (counter-clockwise), as the object's transform.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::physics {

class physics_world;
struct body_record;

enum class body_type { dynamic_body, kinematic_body, static_body };

class rigid_body : public component {
  public:
    explicit rigid_body(body_type type = body_type::dynamic_body) : type_(type) {}

    body_type type() const { return type_; }
    void set_type(body_type type);

    vec2 velocity() const;
    void set_velocity(vec2 velocity);
    float angular_velocity() const;  // degrees per second
    void set_angular_velocity(float degrees_per_second);

    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);
    bool fixed_rotation() const { return fixed_rotation_; }
    void set_fixed_rotation(bool fixed);
    float linear_damping() const { return linear_damping_; }
    void set_linear_damping(float damping);
    float angular_damping() const { return angular_damping_; }
    void set_angular_damping(float damping);
    // Fast bodies (arrows, bullets) are swept against others so they do not tunnel.
    bool continuous() const { return continuous_; }
    void set_continuous(bool on);

    // The mass comes from the colliders' density and area unless set here (0 goes back to density).
    float mass() const;
    void set_mass(float kilograms);

    // A resting body sleeps, costing nothing until something wakes it.
    bool sleeping_allowed() const { return sleeping_allowed_; }
    void set_sleeping_allowed(bool allowed);
    bool awake() const;
    void wake_up();
    void put_to_sleep();

    // Forces act over the next step; impulses change the velocity at once. At the centre of mass
    // unless a world point is given. Nothing happens while the body is out of the world.
    void add_force(vec2 force);
    void add_force_at(vec2 force, vec2 world_point);
    void add_impulse(vec2 impulse);
    void add_impulse_at(vec2 impulse, vec2 world_point);
    void add_torque(float torque);
    void add_angular_impulse(float impulse);

    // Teleport: body and object go to the world place now, keeping their velocity.
    void move_to(vec2 world_position);
    void move_to(vec2 world_position, float world_rotation_degrees);

    bool in_world() const { return live_; }

    void on_visible() override;
    void on_hidden() override;
    void on_destroyed() override;
    ~rigid_body() override;

  private:
    friend class physics_world;
    friend void apply_mass(body_record& record);
    void apply_settings();  // every setting onto the live body
    float mass_wanted() const { return mass_; }

    body_type type_;
    vec2 velocity_{};
    float angular_velocity_ = 0;  // degrees per second
    float gravity_scale_ = 1;
    bool fixed_rotation_ = false;
    float linear_damping_ = 0;
    float angular_damping_ = 0.05f;
    bool continuous_ = false;
    float mass_ = 0;  // 0: from density
    bool sleeping_allowed_ = true;

    physics_world* world_ = nullptr;
    body_record* record_ = nullptr;  // kept while parked
    bool live_ = false;              // in play: the settings reach the Box2D body at once
};

}  // namespace engine::physics
