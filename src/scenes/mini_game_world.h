#pragma once
// Helpers the mini-game builders share to author their worlds: the camera with its backdrop, world
// sprites, the pop and idle states, the "Death" areas at the field's edges, the bodies and circles of
// what flies, and the pools that lend it.
#include <functional>
#include <string>

#include "minigames/pool.h"
#include "platform/engine/animation.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite_renderer.h"

namespace world_kit {

// Collision layers of the games' worlds.
inline constexpr int moving_layer = 1;  // what flies or rises
inline constexpr int edge_layer = 2;    // the areas that take it away

// The scene's camera showing 2 * half_height units, with a backdrop picture filling the view.
engine::camera& camera(engine::scene& scene, float half_height, const std::string& backdrop,
                       engine::color background);
engine::sprite_renderer& sprite(engine::game_object& object, const std::string& picture, engine::vec2 size,
                                int order = 0);
// A state that puts the object back as authored: full size, opaque, the given picture.
engine::animation_state idle_state(const std::string& picture = "");
// A burst: swaps to `picture` (if any), swells by `grow` and fades out over `seconds`.
engine::animation_state boom_state(const std::string& picture, float grow = 1.6f, float seconds = 0.35f);
// A trigger box tagged "Death" that takes away what enters it: what moves, or the layers given.
engine::game_object& death_area(engine::scene& scene, const std::string& name, engine::vec2 centre,
                                engine::vec2 size,
                                std::uint16_t takes = engine::physics::layer_bit(moving_layer));
// A body that flies straight where it is sent: no gravity, no turning, never asleep, and of mass 1, so
// an impulse is the speed it gets.
engine::physics::rigid_body& free_body(engine::game_object& object);
// A circle on `layer` that meets the layers `meets`.
engine::physics::circle_collider& circle(engine::game_object& object, float radius, bool trigger, int layer,
                                         std::uint16_t meets);
// A trigger circle that catches what moves (the target's face, the planet).
engine::physics::circle_collider& catch_area(engine::game_object& object, float radius);
// A pool on `holder` of `count` items, made by `make` under its container "obj_mass" (hidden ones: the
// pool shows each as it lends it), lent to `lend_to`.
Pool& pool(engine::game_object& holder, engine::game_object& lend_to, int count,
           const std::function<void(engine::game_object& container, int i)>& make);

}  // namespace world_kit
