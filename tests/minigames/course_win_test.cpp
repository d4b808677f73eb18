// Each course can be won: a bot plays the real scene, through the touch area as a finger would, and
// reaches the finish before the clock runs out. The random course is played on several layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "minigames/course_bot.h"
#include "minigames/flappy_bird.h"
#include "minigames/game_3.h"
#include "minigames/hero_box.h"
#include "minigames/runner.h"

namespace {

using course_test::course_scene;

struct course_win : course_scene {
    float seconds = 0;  // game time from the scene's first frame to the end
    // Plays until the game is over (or a safety limit of 90 s); answers whether it was a win.
    template <typename Policy>
    bool play(Policy policy) {
        for (int i = 0; i < 90 * 60 && !over(); ++i) {
            policy();
            step();
        }
        // The presses as script lines, for the acceptance scripts that replay them through the binary.
        if (std::getenv("ZELK_PRINT_PATTERN")) std::printf("%s", script().c_str());
        seconds = static_cast<float>(frame) / 60.0f;
        RecordProperty("finished_after_seconds", std::to_string(seconds));
        std::printf("finished after %.2f s of game\n", static_cast<double>(seconds));
        return over() && session->win;
    }
};

// Two full leaps every 16 units, from x 3 and x 10 of each: the rhythm every piece, in every version,
// and every stretch of the closing part after them are built on, up to the finish.
TEST_F(course_win, the_runner_clears_every_layout_of_the_random_course) {
    for (int seed : {1, 2, 3, 7, 11, 42}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        open(2, seed);
        float finish = 0;
        for (const course_item& it : course.items)
            if (it.kind == course_kind::finish) finish = it.at.x;
        std::vector<float> leaps;
        for (float from = Game_3::spacing; from + Game_3::spacing <= finish; from += Game_3::spacing)
            for (float x : {3.0f, 10.0f}) leaps.push_back(from + x);
        ASSERT_GT(leaps.size(), 2u * Game_3::placed);  // the closing part comes after the pieces
        std::size_t next = 0;
        long release_at = -1;
        const bool won = play([&] {
            if (release_at == frame) release();
            if (next < leaps.size() && at().x >= leaps[next]) {
                press();
                release_at = frame + 27;
                ++next;
            }
        });
        EXPECT_TRUE(won) << "stopped at x " << at().x << ", " << Base_miniGame::timer << " s left";
        EXPECT_EQ(session->score, 50);
        // A clean run takes most of the minute (the clock also has the gifts' 15 seconds).
        EXPECT_GE(seconds, 50.0f);
        EXPECT_LE(seconds, 58.0f);
    }
}

// Flaps whenever the bird sinks below the middle of the next gap.
TEST_F(course_win, the_bird_flies_the_whole_course) {
    open(5);
    bool held = false;
    const bool won = play([&] {
        if (held) {
            release();  // the flap is on the release
            held = false;
            return;
        }
        // Aim a little below the middle of the next gap (the pillars come in pairs, low first): a flap
        // lifts the bird about 0.6, so it swings about the middle.
        const engine::vec2 p = at();
        float target = 0;
        for (std::size_t i = 0; i + 1 < course.items.size(); ++i) {
            const course_item& low = course.items[i];
            if (low.kind != course_kind::pillar || low.at.x + low.size.x / 2 < p.x - 0.5f) continue;
            const course_item& high = course.items[i + 1];
            target = (low.at.y + low.size.y / 2 + high.at.y - high.size.y / 2) / 2 - 0.3f;
            break;
        }
        if (p.y < target && controller<FlappyBird>().moveVector.y < 2.5f) {
            press();
            held = true;
        }
    });
    EXPECT_TRUE(won) << "stopped at x " << at().x << " y " << at().y;
    EXPECT_EQ(session->score, 50);
    // A good run takes most of the minute and still leaves a few seconds of the clock.
    EXPECT_GE(seconds, 50.0f);
    EXPECT_LE(seconds, 58.0f);
}

// Builds a stack one crate higher than the next wall, out from under the ceilings.
TEST_F(course_win, the_crate_climber_gets_over_every_wall) {
    open(6);
    long last_tap = -100;
    bool held = false;
    const bool won = play([&] {
        if (held) {
            release();
            held = false;
            return;
        }
        const engine::vec2 p = at();
        const course_item* wall = nullptr;
        bool under_ceiling = false;
        for (const course_item& it : course.items) {
            if (it.kind == course_kind::wall && it.at.x - it.size.x / 2 > p.x + 0.2f &&
                (!wall || it.at.x < wall->at.x))
                wall = &it;
            if (it.kind == course_kind::ceiling && std::abs(it.at.x - p.x) < it.size.x / 2 + 0.6f)
                under_ceiling = true;
        }
        if (!wall || under_ceiling || frame - last_tap < 12) return;
        const float distance = wall->at.x - wall->size.x / 2 - p.x;
        const float feet = p.y - 0.4f;
        if (distance < 7 && feet < wall->size.y + 0.2f) {
            press();
            held = true;
            last_tap = frame;
        }
    });
    EXPECT_TRUE(won) << "stopped at x " << at().x << " y " << at().y;
    EXPECT_EQ(session->score, 50);
    // A good run takes most of the minute and still leaves a few seconds of the clock.
    EXPECT_GE(seconds, 50.0f);
    EXPECT_LE(seconds, 58.0f);
}

}  // namespace
