#pragma once
// The physics world of one scene: a thin layer over a Box2D world, made the first time a collider or
// rigid body of the scene is shown, stepped by its scene on the fixed step (so time scale 0 stops it)
// and gone with the scene. Units: 1 world unit is 1 metre; angles in degrees as the transforms.
//
// A step: objects moved by game code move their bodies; Box2D steps; bodies drive their objects;
// then the contacts and triggers that began or ended are delivered, to every visible component on
// both objects, with the other object. Nothing is delivered from inside Box2D, so a handler may hide
// or destroy anything. A collider that leaves the world while touching (hidden, disabled, destroyed)
// ends its touches at once, while both objects are still alive: the partner that stays hears the
// exit, the side that leaves does not.
//
// A body whose object is hidden stays allocated, parked: Box2D's body is disabled (out of the broad
// phase, no contacts) and its fixtures kept, so an object shown and hidden again and again (a pooled
// arrow, a balloon) costs no allocation after its first showing. A parked collider hears nothing and
// is found by no query; shown again it begins its touches anew. Only destruction, a new shape
// (refresh) or a move to another scene gives the body back to Box2D.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/physics/ray_hit.h"
#include "platform/engine/scene.h"

namespace engine::physics {

class collider;
class rigid_body;
enum class body_type;

class physics_world : public scene_extension {
  public:
    physics_world();
    ~physics_world() override;

    // The world of a scene, made on first use.
    static physics_world& of(scene& s);

    vec2 gravity() const { return gravity_; }
    void set_gravity(vec2 g);

    // The first shape along the ray from origin over `distance` world units in `direction`.
    std::optional<ray_hit> ray_cast(vec2 origin, vec2 direction, float distance, query_filter filter = {});
    // Every shape along it, nearest first.
    std::vector<ray_hit> ray_cast_all(vec2 origin, vec2 direction, float distance, query_filter filter = {});
    // The colliders whose shape holds the point (what a finger on the world touches), in no set order.
    std::vector<collider*> colliders_at(vec2 point, query_filter filter = {});

    // One step of `seconds`; the scene calls it on the fixed step.
    void step(float seconds);
    void on_fixed_step(float seconds) override { step(seconds); }
    void on_scene_shut_down() override { closing_ = true; }

    // Bodies taking part in the world, and bodies kept parked for their hidden objects.
    std::size_t body_count() const;
    std::size_t parked_body_count() const;

  private:
    friend class collider;
    friend class rigid_body;
    struct state;

    // Joining and leaving, for the components. Attach brings a parked part back or builds it; park
    // takes it out of play and keeps it; detach gives it back to Box2D. A quiet detach ends touches
    // without telling anyone (an object freed without being torn down).
    void attach(collider& c);
    void park(collider& c);
    void detach(collider& c, bool quiet);
    void attach(rigid_body& b);
    void park(rigid_body& b);
    void detach(rigid_body& b, bool quiet);

    std::vector<ray_hit> cast(vec2 origin, vec2 direction, float distance, query_filter filter,
                              bool nearest_only);
    void retype(body_record& record, body_type type);
    body_record& record_for(game_object& object);
    void drop_record_if_empty(body_record& record);
    void take_out_of_play(collider& c);
    bool set_filter(body_record& record, const collider& c, bool live);
    void update_enabled(body_record& record);
    void restart_contacts(body_record& record);
    void push_moved_objects(bool rehome);
    void rehome(game_object& object);
    void pull_moved_bodies();
    void deliver_contacts();
    void end_touches_of(const collider& c, bool quiet);
    void deliver_pending_exits();

    std::unique_ptr<state> state_;
    scene* scene_ = nullptr;
    vec2 gravity_{0, -9.81f};
    bool closing_ = false;
};

}  // namespace engine::physics
