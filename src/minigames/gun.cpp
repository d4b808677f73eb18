/*
 * Answers a touch by aiming the barrel, spawning a bullet from the pool and starting the reload,
 * during which further touches are dropped.
 */
#include "minigames/gun.h"

#include <cmath>

#include "core/event_manager.h"
#include "minigames/click_game.h"
#include "platform/engine/runtime.h"

void Gun::on_created() {
    listen_while_visible<&Gun::Shot>(Click_Game::down_click_event);
}

// With the gun at (540, 960) and the touch at (640, 860) this is atan2(100, 100), 45 degrees.
float Gun::aim_degrees(engine::vec2 gun_on_screen, engine::vec2 touch) {
    // The screen's y grows downwards; the world's angles turn counter-clockwise with y up.
    return std::atan2(-(touch.y - gun_on_screen.y), touch.x - gun_on_screen.x) * 180.0f / 3.14159265f;
}

void Gun::Shot() {
    if (reload) return;
    engine::game_object* barrel = gun.get();
    engine::camera* view = cam.get();
    if (!barrel || !view) return;
    const engine::vec2 touch = engine::runtime::current().pointer().pressed_at();
    const engine::vec2 at = view->world_to_canvas().apply(barrel->world_position());
    // The turn comes before Spawn because the bullets' pool turns with the barrel.
    barrel->set_world_rotation(aim_degrees(at, touch));
    if (Pool* p = bull_pool.get()) p->Spawn();
    reload = true;
    invoke("Reload", reload_seconds, [this] { Reload(); });
    Event_manager::sound_event.raise(20);
}
