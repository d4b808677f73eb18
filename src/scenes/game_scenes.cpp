/*
 * Binds scene names to their builders; each mini-game lambda copies its number, because the loop
 * variable is gone by the time a scene is built.
 */
#include "scenes/game_scenes.h"

namespace game_scenes {

void register_all(engine::scene_manager& scenes) {
    scenes.register_scene(first_scene, build_first_scene);
    scenes.register_scene("Load", build_loading_scene);
    scenes.register_scene_in_parts("Main", build_main_scene);
    for (int n = 0; n < 8; ++n)
        scenes.register_scene("Mini_game_" + std::to_string(n),
                              [n](engine::scene& scene) { build_mini_game_scene(scene, n); });
}

}  // namespace game_scenes
