#include "core/load.h"

#include "core/event_manager.h"
#include "platform/engine/runtime.h"

void Load::on_created() {
    Event_manager::load_scene_event.subscribe<&Load::Load_scene>(this);
}

// The holder lives until the process ends; letting go here keeps the bus sound if it ever does not.
void Load::on_destroyed() {
    Event_manager::load_scene_event.unsubscribe<&Load::Load_scene>(this);
}

void Load::Init() {
    Load_scene("Main");
}

void Load::Load_scene(std::string scene_name) {
    load_scene = std::move(scene_name);
    engine::runtime::current().scenes().open("Load");
}
