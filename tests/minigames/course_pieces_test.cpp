// The pieces of the courses: the random course's placement and its time bonuses, the crumbling and
// the blinking platforms' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/event_manager.h"
#include "menu/menu_fixture.h"
#include "minigames/crash.h"
#include "minigames/disappearing_platform.h"
#include "minigames/game_3.h"
#include "minigames/gift.h"
#include "platform/engine/physics/box_collider.h"

namespace {

namespace ph = engine::physics;

// Builds by hand the objects Game_3 arranges, without a course file. Nothing is laid out by the
// tests until they raise start_game_event, so each calls build first and then raises it.
struct random_course : menu_test::menu_fixture {
    Game_3* game = nullptr;
    engine::game_object* hero = nullptr;
    // Counts raises, not seconds, and belongs to the fixture, so it keeps adding up across layouts
    // within a test.
    menu_test::raise_counter<int> time_added{Event_manager::add_time_event};

    void build(int seed) {
        // Seeded before the scene opens, so that everything drawn from then on repeats for the
        // same seed.
        rt.random().seed(static_cast<std::uint32_t>(seed));
        open_scene([&](engine::scene& s) {
            engine::game_object& holder = s.create("Game_3");
            game = &holder.add_component<Game_3>();
            hero = &s.create("Hero");
            hero->tag = "Player";
            game->hero = hero;
            game->start_pos = {2, 0.4f, 0};
            // Platform and gift share an index, and the layout test relies on that pairing. With
            // 13 platforms for eight places, five stay inactive in each layout.
            for (int i = 0; i < 13; ++i) {
                engine::game_object& p = s.create("platform_" + std::to_string(i));
                engine::game_object& g = p.add_child("Gift_" + std::to_string(i));
                g.add_component<ph::box_collider>().is_trigger = true;
                // The picture is a separate child, so a gift that has been picked up can hide it
                // while the gift object itself remains.
                engine::game_object& mesh = g.add_child("mesh");
                g.add_component<Gift>().mesh = &mesh;
                game->platform.emplace_back(&p);
                game->gift.emplace_back(&g);
            }
        });
    }
};

TEST_F(random_course, eight_different_platforms_sixteen_apart_with_three_gifts) {
    std::set<std::vector<int>> layouts;
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        build(seed);
        // Moved far off first, so that finding the hero at start_pos proves the event put it
        // there.
        hero->position = {50, 50, 0};
        Event_manager::start_game_event.raise();
        EXPECT_EQ(hero->position, (engine::vec3{2, 0.4f, 0}));
        // Maps each place to the index of the platform standing in it, with -1 for an empty place.
        std::vector<int> order(8, -1);
        int gifts = 0;
        for (int i = 0; i < 13; ++i) {
            engine::game_object& p = *game->platform[static_cast<std::size_t>(i)].get();
            if (!p.active_self()) continue;
            // Turns the position back into a place number: x 48 gives (48 - 16) / 16 = 2.
            const float slot = (p.position.x - 16) / 16;
            // Assertions, because the place is used as an index into order just below.
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, 8);
            // The cast drops any fraction, so a platform at x 40, place 1.5, would fail here.
            EXPECT_EQ(slot, static_cast<float>(static_cast<int>(slot)));  // x = 16, 32, ... 128
            EXPECT_EQ(order[static_cast<std::size_t>(slot)], -1) << "two platforms in one place";
            order[static_cast<std::size_t>(slot)] = i;
            // Places 1, 3 and 5 are x 32, 64 and 96; a gift on any other placed platform must be
            // switched off.
            const bool gift = game->gift[static_cast<std::size_t>(i)]->active_self();
            const int s = static_cast<int>(slot);
            EXPECT_EQ(gift, s == 1 || s == 3 || s == 5);
            gifts += gift;
        }
        EXPECT_EQ(std::count(order.begin(), order.end(), -1), 0);  // all eight places filled, each once
        EXPECT_EQ(gifts, 3);
        layouts.insert(order);
    }
    // Twenty seeds give at most 20 layouts; asking for more than 15 tolerates a few repeats.
    EXPECT_GT(layouts.size(), 15u);  // the layouts are drawn, not fixed
}

TEST_F(random_course, each_gift_adds_five_seconds_once_each_time_it_is_shown) {
    build(3);
    Event_manager::start_game_event.raise();
    run_frames(1);
    Gift* shown = nullptr;
    // Keeps the last visible gift; which of the three it is does not matter.
    for (auto& g : game->gift)
        if (g->visible()) shown = g->get_component<Gift>();
    ASSERT_NE(shown, nullptr);
    menu_test::raise_counter<engine::vec3> floated(Event_manager::move_add_score_event);
    engine::game_object stranger("Crate", nullptr);
    shown->on_trigger_enter(stranger);  // only the hero picks it up
    EXPECT_EQ(time_added.count, 0);
    shown->on_trigger_enter(*hero);
    // The second touch must add nothing, which the count of 1 confirms.
    shown->on_trigger_enter(*hero);
    EXPECT_EQ(time_added.count, 1);
    EXPECT_EQ(floated.count, 1);
    EXPECT_FALSE(shown->mesh->active_self());
    // Laid out again, it is whole again.
    Event_manager::start_game_event.raise();
    for (auto& g : game->gift)
        if (g->visible()) g->get_component<Gift>()->on_trigger_enter(*hero);
    // One from the first layout plus three from the second, so the gift already taken has to work
    // again.
    EXPECT_EQ(time_added.count, 4);
}

struct platform_timing : menu_test::menu_fixture {};

TEST_F(platform_timing, a_crumbling_platform_breaks_at_half_a_second_and_is_whole_at_one) {
    Crash* crash = nullptr;
    ph::box_collider* box = nullptr;
    engine::animator* anima = nullptr;
    engine::game_object* hero = nullptr;
    open_scene([&](engine::scene& s) {
        engine::game_object& p = s.create("Crash");
        box = &p.add_component<ph::box_collider>();
        anima = &p.add_component<engine::animator>();
        anima->states["Idle"] = {};
        anima->states["Crash"] = {};
        crash = &p.add_component<Crash>();
        crash->anima = anima;
        crash->box = box;
        hero = &s.create("Hero");
        hero->tag = "Player";
    });
    engine::game_object other("Crate", nullptr);
    crash->on_contact_enter(other);  // only the hero breaks it
    // Longer than the half second to breaking, so a touch by the crate that counted would show by
    // now.
    run_seconds(0.6);
    EXPECT_TRUE(box->enabled());
    crash->on_contact_enter(*hero);
    // The checks bracket both moments, in time since the hero's touch: whole at 0.45 s, broken at
    // 0.55, still broken at 0.95 and whole again at 1.05.
    run_seconds(0.45);
    EXPECT_TRUE(box->enabled());
    run_seconds(0.1);
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(anima->current(), "Crash");
    run_seconds(0.4);
    EXPECT_FALSE(box->enabled());
    run_seconds(0.1);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(anima->current(), "Idle");
}

TEST_F(platform_timing, a_blinking_platform_toggles_at_once_then_every_one_two_or_three_seconds) {
    std::set<float> intervals;
    for (int seed = 1; seed <= 30; ++seed) {
        rt.random().seed(static_cast<std::uint32_t>(seed));
        Disappearing_platform* blink = nullptr;
        ph::box_collider* box = nullptr;
        open_scene([&](engine::scene& s) {
            engine::game_object& p = s.create("Blink");
            box = &p.add_component<ph::box_collider>();
            auto& sprite = p.add_component<engine::sprite_renderer>();
            blink = &p.add_component<Disappearing_platform>();
            blink->box = box;
            blink->sprite = &sprite;
        });
        EXPECT_FALSE(box->enabled());  // the first wait was 0: off at once
        EXPECT_EQ(blink->sprite->tint.a, 0.0f);
        // Read after the first toggle, when rand holds the wait now running. For a wait of 2 s the
        // checks fall at 1.95 s, still off, and 2.05 s, on.
        const float every = blink->rand;
        intervals.insert(every);
        run_seconds(every - 0.05);
        EXPECT_FALSE(box->enabled());
        run_seconds(0.1);
        EXPECT_TRUE(box->enabled());
        EXPECT_EQ(blink->sprite->tint.a, 1.0f);
        // Hidden, it stops; shown again, it first waits the interval drawn last time.
        blink->object().set_active(false);
        // Five seconds outlasts the longest interval, 3, so a platform that kept running while
        // hidden would have come due.
        run_seconds(5);
        EXPECT_TRUE(box->enabled());
        blink->object().set_active(true);
        run_seconds(every - 0.05);
        EXPECT_TRUE(box->enabled());
        run_seconds(0.1);
        EXPECT_FALSE(box->enabled());
    }
    // Whole numbers are exact as floats, so the sets can be compared directly. The 30 seeds must
    // produce all three waits and no other.
    EXPECT_EQ(intervals, (std::set<float>{1, 2, 3}));
}

}  // namespace
