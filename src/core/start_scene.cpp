#include "core/start_scene.h"

#include "core/initialization.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"

void StartScene::on_start() {
    for (engine::game_object* entry : list_init) {
        Initialization* init = entry ? entry->get_component<Initialization>() : nullptr;
        if (!init) {
            engine::log::write(engine::log_kind::assert_,
                               "StartScene: " + (entry ? entry->path() : std::string("(none)")) +
                                   " has no start-up component");
            continue;
        }
        engine::lifecycle::guarded("Init of " + entry->path(), [init] { init->Init(); });
    }
}
