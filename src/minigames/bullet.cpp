/*
 * Fires a pooled bullet along its own rotation and returns it on a "Bomb" or "Death" trigger.
 */
#include "minigames/bullet.h"

#include <cmath>

void Bullet::on_created() {
    Pool_obj::on_created();
    if (!rgb) rgb = object().get_component<engine::physics::rigid_body>();
}

void Bullet::on_visible() {
    // Degrees to radians: a turn of 90 gives an impulse of about (0, 30).
    const float turn = object().world_rotation() * 3.14159265f / 180.0f;
    if (auto* body = rgb.get()) {
        body->set_velocity({0, 0});
        body->add_impulse({shot_impulse * std::cos(turn), shot_impulse * std::sin(turn)});
    }
    active = true;
}

void Bullet::on_trigger_enter(engine::game_object& other) {
    if (other.tag == "Bomb" || other.tag == "Death") Return_pool();
}
