#pragma once
// Private to the physics .cpp files: what ties an object to its Box2D body. Box2D's types are only
// named here, so including this header pulls nothing of Box2D in.
#include <vector>

#include "platform/engine/math.h"

class b2Body;
class b2Fixture;

namespace engine {
class game_object;
}

namespace engine::physics {

class collider;
class rigid_body;

// One body per object in the world: its rigid body's, or a static one for colliders alone.
struct body_record {
    game_object* object = nullptr;  // leaves the world before it is freed, so never dangling
    b2Body* body = nullptr;
    rigid_body* rigid = nullptr;
    struct fixture_link {
        collider* owner;
        b2Fixture* fixture;
        bool filtered_out = false;  // meets nothing and weighs nothing: its collider is out of play
    };
    std::vector<fixture_link> fixtures;  // an edge collider has one per segment
    // Where the body last put the object (or the object the body): a difference is game code moving it.
    vec2 synced_position{};
    float synced_rotation = 0;  // degrees
};

// Box2D's mass from density, unless the rigid body sets its own.
void apply_mass(body_record& record);
// The collider's shape as fixtures of the body, scaled by the object's world scale; none (with a
// warning) for a shape Box2D cannot take.
std::vector<b2Fixture*> make_fixtures(b2Body& body, const collider& c, vec2 world_scale);

}  // namespace engine::physics
