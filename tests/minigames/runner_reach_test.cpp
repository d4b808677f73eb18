// The random course can always be run: every version of every piece is crossed by the runner's own
// jumps, worked out step by step (runner_reach), and so is every whole course the game lays out, seed
// after seed, read back from the objects the scene shows. The harder versions leave fewer jumps that
// come down safely, so the course grows harder farther along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "minigames/course_bot.h"
#include "minigames/game_3.h"
#include "minigames/runner_reach.h"
#include "platform/engine/physics/box_collider.h"

namespace {

using course_test::runner_reach;

struct runner_course : course_test::course_scene {};

// The share of the jumps tried that come down safely.
float safe_share(const course_test::reach_result& r) {
    return r.take_offs ? static_cast<float>(r.landed) / static_cast<float>(r.take_offs) : 0.0f;
}

TEST_F(runner_course, every_version_of_every_piece_is_crossed_by_the_runners_jumps) {
    open(2);
    ASSERT_GE(course.pieces.size(), 8u);
    const float w = Game_3::spacing;
    std::vector<float> share_by_version(3, 0), pieces_by_version(3, 0);
    for (std::size_t i = 0; i < course.pieces.size(); ++i) {
        const course_piece& piece = course.pieces[i];
        ASSERT_EQ(piece.harder.size(), 2u) << "piece " << i;
        float easier = 2;
        for (std::size_t v = 0; v <= piece.harder.size(); ++v) {
            SCOPED_TRACE("piece " + std::to_string(i) + " version " + std::to_string(v));
            // Level ground before and after it, as on every place of the course.
            std::vector<course_item> items = v == 0 ? piece.items : piece.harder[v - 1];
            items.push_back({course_kind::ground, {-4, -0.5f}, {8, 1}});
            items.push_back({course_kind::ground, {w + 4, -0.5f}, {8, 1}});
            const auto r = runner_reach(items, {-1, 0.4f}, w + 1);
            EXPECT_TRUE(r.reached);
            const float share = safe_share(r);
            EXPECT_LT(share, easier) << "a harder version is not harder";
            easier = share;
            share_by_version[v] += share;
            pieces_by_version[v] += 1;
        }
    }
    for (std::size_t v = 0; v < 3; ++v) {
        const float mean = share_by_version[v] / pieces_by_version[v];
        RecordProperty("safe_jumps_version_" + std::to_string(v), std::to_string(mean));
        std::printf("version %zu: %.1f %% of the jumps tried come down safely\n", v, 100.0 * mean);
    }
}

// One 16-unit stretch between level ground, as on every place of the course, from a run-up to just
// past its end: what the runner's jumps make of it.
course_test::reach_result cross_alone(std::vector<course_item> items) {
    const float w = Game_3::spacing;
    items.push_back({course_kind::ground, {-4, -0.5f}, {8, 1}});
    items.push_back({course_kind::ground, {w + 4, -0.5f}, {8, 1}});
    return runner_reach(items, {-1, 0.4f}, w + 1);
}

// After the eighth piece the course runs on to the finish through a closing part of its own, the same
// every time: 16-unit stretches on the pieces' rhythm, each opening with a save point as the pieces do,
// and no easier than the pieces' hardest versions.
TEST_F(runner_course, the_closing_part_is_crossed_and_as_hard_as_the_hardest_pieces) {
    open(2);
    float finish = 0;
    for (const course_item& it : course.items)
        if (it.kind == course_kind::finish) finish = it.at.x;
    float hardest = 0;
    for (const course_piece& piece : course.pieces) {
        ASSERT_EQ(piece.harder.size(), 2u);
        hardest += safe_share(cross_alone(piece.harder.back()));
    }
    hardest /= static_cast<float>(course.pieces.size());
    const float w = Game_3::spacing;
    float closing = 0;
    int stretches = 0;
    for (float from = w * (Game_3::placed + 1); from + w <= finish; from += w) {
        SCOPED_TRACE("the stretch from x " + std::to_string(from));
        std::vector<course_item> items;
        int saves = 0, obstacles = 0;
        for (course_item it : course.items) {
            if (it.at.x < from || it.at.x >= from + w) continue;
            if (it.kind == course_kind::save) {
                EXPECT_FLOAT_EQ(it.at.x, from + 1.5f);  // where each piece has its save point
                ++saves;
            }
            obstacles += it.kind == course_kind::death || it.kind == course_kind::pillar ||
                         it.kind == course_kind::crash || it.kind == course_kind::platform;
            it.at.x -= from;
            items.push_back(it);
        }
        EXPECT_EQ(saves, 1);
        // A pit shows as a break in the ground; anything else stands on it.
        const auto grounds = std::count_if(
            items.begin(), items.end(), [](const course_item& it) { return it.kind == course_kind::ground; });
        EXPECT_GE(obstacles + static_cast<int>(grounds) - 1, 2) << "two obstacles, one at each leap";
        const auto r = cross_alone(items);
        EXPECT_TRUE(r.reached);
        closing += safe_share(r);
        ++stretches;
    }
    ASSERT_GE(stretches, 5);
    closing /= static_cast<float>(stretches);
    std::printf(
        "closing part: %d stretches, %.1f %% of the jumps tried come down safely (the pieces' "
        "hardest versions %.1f %%)\n",
        stretches, 100.0 * closing, 100.0 * hardest);
    EXPECT_LE(closing, hardest);
}

// The items the scene shows, in the course's frame, read back from the world's objects.
void shown_items(const engine::game_object& o, const engine::game_object& world,
                 std::vector<course_item>& out) {
    if (!o.active_self()) return;
    struct prefix {
        const char* name;
        course_kind kind;
    };
    static const prefix kinds[] = {{"Ground_", course_kind::ground}, {"Platform_", course_kind::platform},
                                   {"Crash_", course_kind::crash},   {"Blink_", course_kind::blink},
                                   {"Death_", course_kind::death},   {"Pillar_", course_kind::pillar}};
    for (const prefix& p : kinds) {
        if (o.name().rfind(p.name, 0) != 0) continue;
        if (const auto* c = o.get_component<engine::physics::box_collider>()) {
            const engine::vec2 at = o.world_position();
            out.push_back({p.kind, {at.x - world.position.x, at.y - world.position.y}, c->size});
        }
    }
    for (const auto& child : o.children()) shown_items(*child, world, out);
}

TEST_F(runner_course, every_laid_out_course_can_be_run_from_start_to_finish) {
    int tiers_seen[3] = {0, 0, 0};
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        open(2, seed);
        run_frames(1);
        std::vector<course_item> items;
        shown_items(*world, *world, items);
        float finish = 0;
        for (const course_item& it : course.items)
            if (it.kind == course_kind::finish) finish = it.at.x;
        ASSERT_GT(finish, 200.0f);
        EXPECT_TRUE(runner_reach(items, course.start, finish).reached);
        // The harder versions stand farther along.
        const auto* game = find("Game_3")->get_component<Game_3>();
        for (std::size_t n = 0; n < game->platform.size(); ++n) {
            const engine::game_object* p = game->platform[n].get();
            if (!p->active_self()) continue;
            const int slot = static_cast<int>(p->position.x / Game_3::spacing) - 1;
            for (std::size_t t = 0; t < game->tiers[n].size(); ++t) {
                if (!game->tiers[n][t]->active_self()) continue;
                EXPECT_EQ(static_cast<int>(t), Game_3::tier_for(slot, 3)) << "slot " << slot;
                ++tiers_seen[t];
            }
        }
    }
    for (int seen : tiers_seen) EXPECT_GT(seen, 0);
}

// The search is no formality: what the jump cannot clear is not crossed. A full leap carries the
// runner 5.76 units over level ground, so with its sole it clears a pit of up to 6.4.
TEST(runner_reach_model, what_the_jump_cannot_clear_stops_it) {
    const course_item start{course_kind::ground, {0, -0.5f}, {10, 1}};  // to x 5
    const auto beyond = [](float from) {                                // level ground from `from` to x 40
        return course_item{course_kind::ground, {(from + 40) / 2, -0.5f}, {40 - from, 1}};
    };
    const course_item level = beyond(-5);
    struct reach_case {
        const char* what;
        std::vector<course_item> items;
        bool crossed;
    };
    const reach_case cases[] = {
        {"level ground", {level}, true},
        {"a pit of 6.2", {start, beyond(11.2f)}, true},
        {"a pit of 6.6", {start, beyond(11.6f)}, false},
        {"spikes 4 long", {level, {course_kind::death, {10, 0.25f}, {4, 0.5f}}}, true},
        {"spikes 5 long", {level, {course_kind::death, {10, 0.25f}, {5, 0.5f}}}, false},
        {"a thorn 5 high", {level, {course_kind::pillar, {10, 2.5f}, {1, 5}}}, true},
        {"a thorn 7 high", {level, {course_kind::pillar, {10, 3.5f}, {1, 7}}}, false},
        {"a step 3 high", {level, {course_kind::ground, {25, 1.5f}, {30, 3}}}, true},
        {"a wall 9 high", {level, {course_kind::ground, {25, 4.5f}, {30, 9}}}, false},
        {"a pit of 10 with a blinking stone in it",
         {start, {course_kind::blink, {10, -0.25f}, {2, 0.5f}}, beyond(15)},
         false},
        {"the same pit with a bridge in it",
         {start, {course_kind::platform, {10, -0.25f}, {2, 0.5f}}, beyond(15)},
         true},
        {"pits of 3 and 4 round a crumbling bridge 8 long",
         {start, {course_kind::crash, {12, -0.25f}, {8, 0.5f}}, beyond(20)},
         false},
        {"the same bridge, solid",
         {start, {course_kind::platform, {12, -0.25f}, {8, 0.5f}}, beyond(20)},
         true},
    };
    for (const reach_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runner_reach(c.items, {-2, 0.4f}, 25).reached, c.crossed);
    }
}

TEST(random_course_rise, the_places_are_shared_out_from_easy_to_hard) {
    const int expected[][8] = {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 2, 2}};
    for (int count = 1; count <= 3; ++count)
        for (int slot = 0; slot < Game_3::placed; ++slot)
            EXPECT_EQ(Game_3::tier_for(slot, count), expected[count - 1][slot]) << count << " " << slot;
}

}  // namespace
