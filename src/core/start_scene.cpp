#include "core/start_scene.h"

#include "core/initialization.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"

namespace {
// A second holder of the whole-run components destroys itself when created; its list must not run,
// or the profile would be loaded again over unsaved progress.
bool doomed(const engine::game_object* object) {
    for (; object; object = object->parent())
        if (object->destroying()) return true;
    return false;
}
}  // namespace

void StartScene::on_start() {
    for (engine::game_object* entry : list_init) {
        if (doomed(entry)) continue;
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
