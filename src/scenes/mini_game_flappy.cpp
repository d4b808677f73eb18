// "Mini_game_5": the flying course. The hero flies between pillars and flaps on each release.
#include "minigames/flappy_bird.h"
#include "scenes/mini_game_builders.h"
#include "scenes/mini_game_course.h"

namespace game_scenes {

void build_flappy_game(engine::scene& scene, engine::game_object& canvas) {
    course_look look;
    look.half_height = 7.0f;
    look.gravity_scale = 0;  // the bird's own gravity is in its moves
    auto built = build_course_scene(scene, canvas, "Mini_game_5", course_controller::FlappyBird, look);
    if (!built) return;
    auto& bird = built->hero.add_component<FlappyBird>();
    add_hero_juice(*built, bird);
}

}  // namespace game_scenes
