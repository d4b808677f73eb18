#pragma once
// The part the three course games share: the course read from assets/levels, the session, the touch
// area, the following camera over the sky, the world of the course, and the active hero with its
// body, picture and juice. A course that is refused builds a scene that says so and goes back to the
// menu, paying nothing.
#include <optional>
#include <string>

#include "minigames/base_mini_game.h"
#include "minigames/course_data.h"
#include "minigames/course_hero.h"
#include "minigames/game_camera.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game_scenes {

struct course_look {
    float half_height = 7.5f;  // world units from the camera's centre to the top of the screen
    float world_y = 0;         // where the course's y = 0 stands in the world
    float hero_size = 0.8f;    // the hero's body, a square
    float gravity_scale = 1;
    // The corners cut off the bottom of the hero's body, so a runner crossing from one ground block
    // to the next at the same height rides over the seam instead of catching on the corner.
    float foot_chamfer = 0;
};

struct course_scene {
    course_data course;
    Base_miniGame& session;
    engine::game_object& world;  // the course's frame
    engine::game_object& hero;   // with its body and picture; the controller is added by the game
    engine::camera& view;
};

// Reads "levels/<scene_name>"; on a refusal builds the refusal and answers nothing.
std::optional<course_scene> build_course_scene(engine::scene& scene, engine::game_object& canvas,
                                               const std::string& scene_name, course_controller expected,
                                               const course_look& look);

// One course item as an object under `parent` (its picture, collider and tag).
engine::game_object& build_course_item(engine::game_object& parent, const course_item& item, int index);

// Gives the hero its dust, squash and the camera's shake, once its controller is on it.
void add_hero_juice(course_scene& c, Course_hero& controller);

}  // namespace game_scenes
