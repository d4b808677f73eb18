/*
 * Works out a goal from the followed object's world transform and eases the camera towards it,
 * slowing as the gap shrinks.
 */
#include "minigames/game_camera.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/game_time.h"

void Game_camera::fixed_update() {
    engine::game_object* followed = target.get();
    auto* view = object().get_component<engine::camera>();
    if (!followed || !view) return;
    // The clamp keeps a high speed from carrying the view past its goal.
    const float t = std::clamp(speed * engine::game_time::fixed_step, 0.0f, 1.0f);
    const engine::affine2 at = engine::world_transform(*followed);
    const engine::vec2 goal = no_y ? engine::vec2{at.tx + lead, 0} : engine::vec2{at.tx, at.ty + 1};
    view->position = view->position + (goal - view->position) * t;
}
