#pragma once
// Registers every authored scene with the engine: the first scene, "Load", "Main", "Mini_game_0".."7".
#include <string>
#include <vector>

#include "platform/engine/scene_build.h"
#include "platform/engine/scene_manager.h"

namespace game_scenes {

inline const std::string first_scene = "Start";

void register_all(engine::scene_manager& scenes);

void build_first_scene(engine::scene& scene);
void build_loading_scene(engine::scene& scene);
// The loading scene's backdrops, one of them shown at random.
inline const std::vector<std::string> loading_backdrops{"Background/Background_4", "Background/Background_9",
                                                        "Background/Background_13"};
engine::scene_build build_main_scene(engine::scene& scene);
void build_mini_game_scene(engine::scene& scene, int number);

}  // namespace game_scenes
