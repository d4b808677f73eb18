// The course model the three heroes share: save points, deaths with the one-second pause and the way
// back, the finish, and the progress they report; and the runner's jump boosts, on real physics.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/event_manager.h"
#include "menu/menu_fixture.h"
#include "minigames/click_game.h"
#include "minigames/flappy_bird.h"
#include "minigames/hero_box.h"
#include "minigames/runner.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigid_body.h"

namespace {

namespace ph = engine::physics;

// Remembers every value raised on a bus slot while alive.
template <typename T>
struct heard {
    explicit heard(engine::Event<T>& slot) : slot_(slot) { slot_.template subscribe<&heard::on>(this); }
    ~heard() { slot_.template unsubscribe<&heard::on>(this); }
    heard(const heard&) = delete;
    heard& operator=(const heard&) = delete;
    void on(T v) { values.push_back(v); }
    std::vector<T> values;
    engine::Event<T>& slot_;
};

enum class hero_kind { runner, flappy, crates };

struct course_model : menu_test::menu_fixture {
    engine::game_object* hero = nullptr;
    Course_hero* controller = nullptr;
    std::vector<engine::game_object*> saves;
    engine::game_object* death = nullptr;
    engine::game_object* finish = nullptr;
    heard<int> progress{Event_manager::progress_event};
    heard<int> sounds{Event_manager::sound_event};
    menu_test::raise_counter<> wins{Event_manager::win_event};

    // A flat floor, the hero at (0, 0.4) and areas placed far from it, entered by the test.
    void build(hero_kind kind) {
        saves.clear();
        progress.values.clear();
        open_scene([&](engine::scene& s) {
            engine::game_object& floor = s.create("Floor");
            floor.tag = "Platform";
            floor.position = {50, -0.5f, 0};
            floor.add_component<ph::box_collider>().size = {200, 1};
            for (int i = 0; i < 3; ++i) {
                engine::game_object& a = s.create("Save_" + std::to_string(i));
                a.tag = "Save";
                a.position = {10.0f * static_cast<float>(i), 0.4f, 0};
                saves.push_back(&a);
            }
            death = &s.create("Spikes");
            death->tag = "Death";
            finish = &s.create("Finish");
            finish->tag = "Finish";
            hero = &s.create("Hero");
            hero->tag = "Player";
            hero->position = {0, 0.4f, 0};
            hero->add_child("Hero_picture").add_component<engine::sprite_renderer>();
            auto& shape = hero->add_component<ph::box_collider>();
            shape.size = {0.8f, 0.8f};
            shape.friction = 0;  // as in the scenes: the controllers drive the speed
            auto& body = hero->add_component<ph::rigid_body>();
            body.set_fixed_rotation(true);
            body.set_gravity_scale(kind == hero_kind::flappy ? 0.0f : 3.0f);
            switch (kind) {
                case hero_kind::runner:
                    controller = &hero->add_component<Runner>();
                    break;
                case hero_kind::flappy:
                    controller = &hero->add_component<FlappyBird>();
                    break;
                case hero_kind::crates:
                    controller = &hero->add_component<HeroBox>();
                    break;
            }
        });
        // Its first frame reads the course in percent: 0 before any save point.
        EXPECT_EQ(progress.values, std::vector<int>{0});
        progress.values.clear();
    }
    void enter(engine::game_object& area) { controller->on_trigger_enter(area); }
    engine::vec2 place() const { return hero->world_position(); }
};

const hero_kind every_hero[] = {hero_kind::runner, hero_kind::flappy, hero_kind::crates};

TEST_F(course_model, the_hero_waits_a_second_then_goes) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        run_seconds(0.9);
        EXPECT_TRUE(controller->stop);
        EXPECT_NEAR(place().x, 0.0f, 0.01f);
        run_seconds(0.5);
        EXPECT_FALSE(controller->stop);
        EXPECT_GT(place().x, 0.5f);
    }
}

TEST_F(course_model, a_death_goes_back_one_save_point_and_costs_eleven_percent) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        run_seconds(1.1);
        enter(*saves[0]);
        run_seconds(0.3);
        enter(*saves[1]);
        run_seconds(0.3);
        enter(*saves[2]);
        EXPECT_EQ(progress.values, (std::vector<int>{0, 11, 22}));
        run_seconds(0.3);
        enter(*death);
        EXPECT_EQ(progress.values.back(), 11);
        ASSERT_EQ(controller->save_pos.size(), 2u);
        EXPECT_NEAR(place().x, 11.0f, 1e-4f);  // one unit right of the second
        EXPECT_NEAR(place().y, 0.4f, 1e-4f);
        EXPECT_TRUE(controller->stop);
        EXPECT_EQ(sounds.values.back(), Course_hero::death_sound);
        // Waiting: a second touch is no second death.
        enter(*death);
        EXPECT_EQ(controller->save_pos.size(), 2u);
        run_seconds(1.05);
        EXPECT_FALSE(controller->stop);
        enter(*saves[2]);  // passing the third again records it again
        EXPECT_EQ(progress.values.back(), 22);
        progress.values.clear();
        sounds.values.clear();
    }
}

TEST_F(course_model, dying_with_only_the_start_or_nothing_recorded) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        run_seconds(1.5);
        enter(*death);  // before any save point: back to the start, not into an empty list
        EXPECT_NEAR(place().x, 0.0f, 1e-4f);
        EXPECT_EQ(progress.values.back(), 0);
        run_seconds(1.5);
        enter(*saves[0]);
        enter(*death);
        EXPECT_NEAR(place().x, 1.0f, 1e-4f);  // one unit right of the start
        EXPECT_EQ(progress.values.back(), 0);
        EXPECT_EQ(controller->save_pos.size(), 1u);
        progress.values.clear();
    }
}

TEST_F(course_model, a_save_point_counts_once) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        run_seconds(1.1);
        enter(*saves[0]);
        enter(*saves[1]);  // within 0.2 s: the runner and the climber take one, the bird both
        const std::size_t quick = kind == hero_kind::flappy ? 2u : 1u;
        EXPECT_EQ(controller->save_pos.size(), quick);
        run_seconds(0.3);
        for (int again = 0; again < 12; ++again) {
            enter(*saves[0]);
            run_seconds(0.25);
        }
        // Coming back through a recorded save point adds nothing, so the progress stays on the course.
        EXPECT_EQ(controller->save_pos.size(), quick);
        EXPECT_LE(progress.values.back(), 100);
        progress.values.clear();
    }
}

TEST_F(course_model, the_finish_reports_the_whole_course_then_wins_once) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        wins.count = 0;
        int progress_at_win = -1;
        struct watch {
            heard<int>* p;
            int* at;
            void on() { *at = p->values.empty() ? -1 : p->values.back(); }
        } w{&progress, &progress_at_win};
        Event_manager::win_event.subscribe<&watch::on>(&w);
        run_seconds(1.1);
        enter(*finish);
        enter(*finish);
        Event_manager::win_event.unsubscribe<&watch::on>(&w);
        EXPECT_EQ(wins.count, 1);
        EXPECT_EQ(progress_at_win, 100);
        EXPECT_TRUE(controller->finish);
        enter(*death);  // finished: nothing more happens
        EXPECT_EQ(controller->save_pos.size(), 0u);
    }
}

TEST_F(course_model, the_end_of_the_game_freezes_the_hero) {
    for (hero_kind kind : every_hero) {
        SCOPED_TRACE(static_cast<int>(kind));
        build(kind);
        run_seconds(1.5);
        Event_manager::end_game_event.raise();
        EXPECT_TRUE(controller->finish);
        EXPECT_TRUE(controller->stop);
        const float x = place().x;
        run_seconds(1.5);
        EXPECT_NEAR(place().x, x, 0.2f);
        // A death just before the end leaves a resume pending: it does not start the hero again.
        build(kind);
        run_seconds(1.5);
        enter(*death);
        run_seconds(0.5);
        Event_manager::end_game_event.raise();
        const float y = place().x;
        run_seconds(1.5);
        EXPECT_TRUE(controller->stop);
        EXPECT_NEAR(place().x, y, 0.2f);
    }
}

TEST_F(course_model, the_bird_flaps_on_release_and_not_while_it_waits) {
    build(hero_kind::flappy);
    auto& bird = static_cast<FlappyBird&>(*controller);
    Click_Game::up_click_event.raise();  // during the first second
    EXPECT_TRUE(sounds.values.empty());
    run_seconds(1.1);
    EXPECT_EQ(bird.moveVector.x, bird.speed);
    Click_Game::up_click_event.raise();
    EXPECT_EQ(bird.moveVector.y, bird.jumpPower);
    EXPECT_EQ(sounds.values, (std::vector<int>{FlappyBird::flap_sound}));
    enter(*death);
    EXPECT_EQ(bird.moveVector, (engine::vec2{0, 0}));
    sounds.values.clear();
    Click_Game::up_click_event.raise();  // waiting after the death: no flap, no sound
    EXPECT_EQ(bird.moveVector, (engine::vec2{0, 0}));
    EXPECT_EQ(sounds.values, std::vector<int>{});
}

TEST_F(course_model, the_climber_sounds_every_tap_and_dies_silently_never_twice) {
    build(hero_kind::crates);
    Click_Game::up_click_event.raise();  // waiting: no crate, still the tap sound
    EXPECT_EQ(sounds.values, (std::vector<int>{HeroBox::tap_sound}));
    enter(*death);  // waiting: the death sound, no death
    EXPECT_EQ(sounds.values.back(), Course_hero::death_sound);
    EXPECT_TRUE(progress.values.empty());
}

// The runner on a real floor: jump boosts of 16, 0.1 s apart, five at most.
struct runner_jump : course_model {
    Runner& runner() { return static_cast<Runner&>(*controller); }
    ph::rigid_body& body() { return *hero->get_component<ph::rigid_body>(); }
};

TEST_F(runner_jump, a_tap_boosts_once_and_a_hold_five_times) {
    struct hold_case {
        double seconds;
        int boosts;
    };
    for (hold_case c : {hold_case{0.05, 1}, hold_case{0.15, 2}, hold_case{0.25, 3}, hold_case{1.0, 5}}) {
        SCOPED_TRACE(c.seconds);
        build(hero_kind::runner);
        run_seconds(1.5);
        ASSERT_TRUE(runner().isGround);
        Click_Game::down_click_event.raise();
        EXPECT_FLOAT_EQ(body().velocity().y, Runner::boost_speed);
        EXPECT_FLOAT_EQ(body().velocity().x, Runner::run_speed);
        run_seconds(c.seconds);
        Click_Game::up_click_event.raise();
        run_seconds(0.3);
        EXPECT_EQ(runner().jump_power, c.boosts);
        EXPECT_FALSE(runner().isGround);
        // In the air a press does nothing.
        const int before = runner().jump_power;
        Click_Game::down_click_event.raise();
        run_seconds(0.2);
        Click_Game::up_click_event.raise();
        EXPECT_EQ(runner().jump_power, before);
        run_seconds(3);
        EXPECT_TRUE(runner().isGround);
        EXPECT_EQ(sounds.values.back(), Runner::landing_sound);
        sounds.values.clear();
    }
}

TEST_F(runner_jump, the_runner_runs_at_its_speed_and_a_death_gives_the_stop_vector) {
    build(hero_kind::runner);
    runner().stop_vector = {0, 3};
    run_seconds(2);
    EXPECT_FLOAT_EQ(body().velocity().x, Runner::run_speed);
    enter(*death);
    EXPECT_EQ(body().velocity(), (engine::vec2{0, 3}));
}

}  // namespace
