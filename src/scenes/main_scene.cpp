// "Main": the menu scene. Its panels, its services, and its start-up list, which ends with EndStartGame.
#include <utility>

#include "core/end_start_game.h"
#include "core/start_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"

namespace game_scenes {

engine::scene_build build_main_scene(engine::scene& scene) {
    engine::game_object& canvas = scene_kit::canvas(scene);
    start_up_entries entries;
    // The panels are nearly all of the work; a background opening pauses between them.
    engine::scene_part panels{build_menu_panels(scene, canvas, entries), 0.9f};
    co_yield std::move(panels);
    build_menu_services(scene, canvas, entries);

    engine::game_object& end = scene.create("EndStartGame");
    end.add_component<EndStartGame>();

    // The services' settings come before the ads they configure; the language before the panels that
    // read texts; the consent panel's one-shot subscription before EndStartGame, which is last.
    auto& list = scene.create("StartScene").add_component<StartScene>();
    for (auto* group : {&entries.services_first, &entries.panels, &entries.services_last})
        list.list_init.insert(list.list_init.end(), group->begin(), group->end());
    list.list_init.push_back(&end);
}

}  // namespace game_scenes
