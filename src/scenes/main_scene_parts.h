#pragma once
// "Main" is authored in parts: the menu's panels and the services (ads, consent, connectivity).
// Each part adds its objects and hands back the ones whose Init the start-up list must run.
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_build.h"

namespace game_scenes {

struct start_up_entries {
    std::vector<engine::game_object*> services_first;  // ad settings, then each ad kind, connectivity
    std::vector<engine::game_object*> panels;          // language_panel first, then the panels
    std::vector<engine::game_object*> services_last;   // consent: before EndStartGame
};

// The canvas with every panel of the menu, one panel per step.
engine::scene_build build_menu_panels(engine::scene& scene, engine::game_object& canvas,
                                      start_up_entries& entries);
// The connectivity check with its no-connection panel, over every panel of `canvas`.
engine::game_object& build_connection_check(engine::game_object& canvas);
// The review prompt's question with its Rate, over every panel of `canvas`.
engine::game_object& build_rate_question(engine::game_object& canvas);
// Advertising, consent, connectivity, and the other services' scene objects.
void build_menu_services(engine::scene& scene, engine::game_object& canvas, start_up_entries& entries);

}  // namespace game_scenes
