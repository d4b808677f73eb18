#pragma once
// The runner's jumps worked out step by step, as the game's physics steps them, to tell whether a
// course can be run from one place to another: a search over every place the hero can stand, every
// jump it can make from there (one to five boosts) and walking off every edge. A path may not touch a
// deadly area or a blinking stone (it may be gone, or come back under the hero), may not hit a side
// or a ceiling, and may stand on a crumbling bridge only for a little less than the half second
// before it breaks.
#include <vector>

#include "minigames/course_data.h"
#include "platform/engine/math.h"

namespace course_test {

struct runner_moves {
    float speed = 4.5f;         // Runner::run_speed
    float boost = 16.0f;        // Runner::boost_speed
    int boosts = 5;             // Runner::max_boosts
    int steps_between = 5;      // 0.1 s between boosts, in physics steps
    float gravity = 9.81f * 5;  // the runner scene's gravity scale
    float step = 0.02f;         // the physics step
    float half = 0.4f;          // half the body
    float sole = 0.32f;         // half the flat sole under the cut corners
    float chamfer = 0.08f;      // height of the cut corners
    float crash_hold = 0.45f;   // seconds a crumbling bridge is trusted (it breaks at 0.5)
};

struct reach_result {
    bool reached = false;
    int take_offs = 0;  // jumps tried from every place the hero could stand
    int landed = 0;     // of them, those that came down safely
};

// From standing at `from` (on the highest surface under it), can the runner stand at x >= `to`?
reach_result runner_reach(const std::vector<course_item>& items, engine::vec2 from, float to,
                          const runner_moves& moves = {});

}  // namespace course_test
