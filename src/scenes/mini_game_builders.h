#pragma once
// The builders of the mini-game scenes, one per game (scenes/mini_game_<game>.cpp). Each builds its
// play field and calls build_mini_game_session with its own rules.
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game_scenes {

using mini_game_builder = void (*)(engine::scene& scene, engine::game_object& canvas);

void build_balloons(engine::scene& scene, engine::game_object& canvas);        // 0
void build_tower_jump(engine::scene& scene, engine::game_object& canvas);      // 1
void build_crossbow(engine::scene& scene, engine::game_object& canvas);        // 3
void build_planet_defence(engine::scene& scene, engine::game_object& canvas);  // 4
void build_memory_cards(engine::scene& scene, engine::game_object& canvas);    // 7
// The course games: the runner on its random course (2), the flying course (5), the crate climb (6).
void build_runner_game(engine::scene& scene, engine::game_object& canvas);
void build_flappy_game(engine::scene& scene, engine::game_object& canvas);
void build_crates_game(engine::scene& scene, engine::game_object& canvas);

}  // namespace game_scenes
