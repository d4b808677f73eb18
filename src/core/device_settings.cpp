/*
 * Each component switches one flag of the engine's device when it is created.
 */
#include "core/device_settings.h"

#include "platform/engine/runtime.h"

void ScreenMobile::on_created() {
    engine::runtime::current().device().keep_screen_awake = true;
}

void Other_Setting::on_created() {
    engine::runtime::current().device().multi_touch = false;
}
