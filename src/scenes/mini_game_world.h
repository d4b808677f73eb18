#pragma once
// Helpers the mini-game builders share to author their worlds: the camera with its backdrop, world
// sprites, the pop and idle states, and the "Death" areas at the field's edges.
#include <string>

#include "platform/engine/animation.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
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
// A trigger box tagged "Death" that takes away what enters it.
engine::game_object& death_area(engine::scene& scene, const std::string& name, engine::vec2 centre,
                                engine::vec2 size);

}  // namespace world_kit
