/*
 * The first holder created claims the static pointer; later ones are destroyed.
 */
#include "core/instance.h"

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

void Instance::on_created() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    engine::runtime::current().scenes().keep_across_scenes(object());
}

void Instance::on_destroyed() {
    // A destroyed duplicate must leave the kept holder's pointer alone.
    if (instance == this) instance = nullptr;
}
