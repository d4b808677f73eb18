#pragma once
// The real course scenes ("Mini_game_2", "_5", "_6") stepped at 60 frames a second, with a finger on
// the touch area as a player's: it presses and lets go at the canvas centre through the engine's
// pointer. The bots below play by what they see of the course, and note when they pressed.
#include <string>
#include <vector>

#include "menu/menu_fixture.h"
#include "minigames/base_mini_game.h"
#include "minigames/course_data.h"
#include "minigames/course_hero.h"
#include "platform/engine/physics/rigid_body.h"
#include "scenes/game_scenes.h"

namespace course_test {

struct finger_event {
    long frame;  // frames since the scene's first frame
    float x;     // where the hero was along the course
    float y;
    bool down;
};

class course_scene : public menu_test::menu_fixture {
  protected:
    Base_miniGame* session = nullptr;
    engine::game_object* hero = nullptr;
    engine::game_object* world = nullptr;
    course_data course;
    long frame = 0;
    std::vector<finger_event> pattern;

    void open(int number, int seed = 7) {
        rt.random().seed(static_cast<std::uint32_t>(seed));
        Save::save.new_game = true;
        Save::save.list_hero = {Hero{}};
        const std::string name = "Mini_game_" + std::to_string(number);
        open_scene([number](engine::scene& s) { game_scenes::build_mini_game_scene(s, number); }, name);
        session = find("Base_miniGame") ? find("Base_miniGame")->get_component<Base_miniGame>() : nullptr;
        hero = find("Hero");
        world = find("World");
        if (auto loaded = load_course(name); loaded.course) course = *loaded.course;
        frame = 1;
    }
    template <typename T>
    T& controller() const {
        return *hero->get_component<T>();
    }
    // The hero's place in the course's own frame.
    engine::vec2 at() const {
        const engine::vec2 w = hero->world_position();
        return {w.x - world->position.x, w.y - world->position.y};
    }
    void step() {
        rt.frame(frame_seconds);
        ++frame;
    }
    void press() {
        rt.pointer().press({540, 960});
        pattern.push_back({frame, at().x, at().y, true});
    }
    void release() {
        rt.pointer().release({540, 960});
        pattern.push_back({frame, at().x, at().y, false});
    }
    bool over() const { return session && session->ended(); }
    // The pattern by the hero's place: "press X Y" and "release X Y" lines (Y to compare a replay by). The
    // heroes run at a steady speed, so an acceptance script turns them into waits from where the hero stood
    // when it looked.
    std::string script() const;
};

}  // namespace course_test
