/*
 * Sets the turntable's speed, by default 10 / 20 = 0.5 degrees per canvas unit, and resets its
 * angle when shown.
 */
#include "heroes/hero_rotate.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui/turntable.h"

void Hero_rotate::on_created() {
    if (auto* turn = object().get_component<engine::ui::turntable>())
        turn->degrees_per_unit = rotationSpeed / canvas_units_per_axis_unit;
}

void Hero_rotate::on_visible() {
    if (auto* turn = object().get_component<engine::ui::turntable>()) turn->set_angle(0);
}
