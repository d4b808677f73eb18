// libFuzzer target: the level files of the mini-games (the runner courses, the tower and the layouts
// of balloons, crossbow, planet defence and memory cards) take any bytes. What is accepted keeps the
// promises the scenes build on: sizes and counts within bounds, finite numbers, tower rows a hop
// apart, pools of 1 to 64, places on their field; and the course check always comes to an answer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "minigames/balloons_layout.h"
#include "minigames/cards_layout.h"
#include "minigames/course_data.h"
#include "minigames/crossbow_layout.h"
#include "minigames/game_2.h"
#include "minigames/planet_layout.h"
#include "minigames/tower_data.h"

namespace {
// Aborting turns a broken promise into a crash, which libFuzzer reports together with the input
// that caused it. It works in builds with NDEBUG too, where assert would vanish.
void check(bool holds) {
    if (!holds) std::abort();
}

// The limit holds for both axes and both signs, and a coordinate exactly on it passes.
bool within(engine::vec2 p, float limit) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= limit && std::abs(p.y) <= limit;
}

// Adds to the caller's total instead of starting its own, so one count can run across several
// lists.
void check_items(const std::vector<course_item>& items, std::size_t& total) {
    for (const course_item& it : items) {
        ++total;
        check(within(it.at, course_limits::max_coordinate));
        check(within(it.size, course_limits::max_size) && it.size.x > 0 && it.size.y > 0);
    }
}

// A piece's items stay within its 16 units (give or take the reader's rounding allowance).
void check_inside_piece(const std::vector<course_item>& items) {
    // Places here are centres, so half the width goes to either side: an item 2 wide has to be
    // centred between about 1 and 15. Only x is bound to the piece; the height is left to the
    // general limits.
    for (const course_item& it : items)
        check(it.at.x - it.size.x / 2 >= -0.01f &&
              it.at.x + it.size.x / 2 <= course_limits::piece_width + 0.01f);
}

void read_as_course(std::string_view text) {
    const course_load load = read_course(text);
    // Exactly one of the two is given: a course without a problem, or a problem without a course.
    check(load.course.has_value() == load.problem.empty());
    if (!load.course) return;
    const course_data& c = *load.course;
    check(within(c.start, course_limits::max_coordinate));
    check(c.pieces.size() <= course_limits::max_pieces);
    // Runs over the course's own items, those of its pieces and those of their harder variants,
    // because the limit below is on all of them together.
    std::size_t total = 0;
    check_items(c.items, total);
    for (const course_piece& p : c.pieces) {
        check_items(p.items, total);
        check_inside_piece(p.items);
        check(p.harder.size() <= course_limits::max_harder);
        for (const auto& harder : p.harder) {
            check_items(harder, total);
            check_inside_piece(harder);
        }
        // The gift is optional and may lie outside its piece, up to four piece widths from zero on
        // either axis.
        if (p.gift) check(within(*p.gift, course_limits::piece_width * 4));
    }
    check(total <= course_limits::max_items);
    (void)check_course(c);
}

// Accepted towers have at least two rows, and neighbouring rows differ. Rows 0, 2, 1 pass, while
// 0, 2, 2 abort at the third; a step from 0 to 2 is allowed, as only equal neighbours are refused.
void read_as_tower(std::string_view text) {
    const tower_load load = read_tower(text);
    check(load.level.has_value() == load.problem.empty());
    if (!load.level) return;
    const tower_level& t = *load.level;
    check(std::isfinite(t.row_height) && t.row_height > 0 && std::isfinite(t.finish_height));
    check(t.rows.size() >= 2);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        check(t.rows[i] >= 0 && t.rows[i] <= 2);
        if (i > 0) check(t.rows[i] != t.rows[i - 1]);
    }
    // Start places are measured from the middle of the piece in x, and lie no higher than one row.
    for (const engine::vec2 p : t.start_pos)
        check(std::abs(p.x) <= Game_2::piece_width / 2 && p.y >= 0 && p.y <= t.row_height);
}

bool pool(int n) {
    return n >= 1 && n <= layout_limits::max_pool;
}

// A layout is given with no problem, or refused with one.
template <class Layout>
const Layout* accepted(const layout_load<Layout>& load) {
    // The pointer returned points into the load passed in, so callers keep the load in a named
    // variable for as long as they use the layout.
    check(load.layout.has_value() == load.problem.empty());
    return load.layout ? &*load.layout : nullptr;
}

void read_as_layouts(std::string_view text) {
    const auto balloons = read_balloons_layout(text);
    if (const auto* b = accepted(balloons)) {
        const layout_field view = view_field(b->view);
        // The view reaches from -view to view in height. With a view of 5, launch_y has to be
        // below -4.999 and top_y above 4.999, so a value exactly on the edge passes.
        check(b->launch_y < -b->view + 0.001f && b->top_y > b->view - 0.001f);
        for (const balloon_place& p : b->balloons) check(p.x > view.left && p.x < view.right);
    }
    const auto crossbow = read_crossbow_layout(text);
    if (const auto* c = accepted(crossbow)) {
        check(view_field(c->view).contains(c->target) && view_field(c->view).contains(c->crossbow));
        check(pool(c->arrows) && pool(c->gift_pool) && pool(c->bomb_pool));
        // Gifts score above zero and the bomb below it, so a hit on either changes the score in a
        // known direction.
        check(!c->gifts.empty() && c->bomb.score < 0 && !c->bomb.picture.empty());
        for (const crossbow_item& g : c->gifts) check(g.score > 0 && !g.picture.empty());
    }
    const auto planet = read_planet_layout(text);
    if (const auto* p = accepted(planet)) {
        check(view_field(p->view).contains(p->planet) && pool(p->bullets));
        // The five ordinary launchers and the special one keep the same rules, so one loop takes
        // them all by pointer.
        for (const planet_launcher* l : {&p->launchers[0], &p->launchers[1], &p->launchers[2],
                                         &p->launchers[3], &p->launchers[4], &p->special}) {
            check(p->edges.contains(l->at) && pool(l->meteorites));
            // A gift number counts from 0 within the launcher's own meteorites: with 3 of them, 0
            // to 2 are valid.
            for (int g : l->gifts) check(g >= 0 && g < l->meteorites);
        }
    }
    const auto cards = read_cards_layout(text);
    if (const auto* k = accepted(cards)) {
        for (int n = 0; n < Game_8::card_count; ++n) {
            const engine::vec2 c = k->centre(n);
            // The whole card has to fit, not just its centre: half its size is taken off and added
            // on either axis, and the top limit is the bottom of the score bar.
            check(c.x - k->card_size.x / 2 >= -0.01f &&
                  c.x + k->card_size.x / 2 <= cards_layout::canvas_width + 0.01f);
            check(c.y - k->card_size.y / 2 >= cards_layout::score_bar_bottom - 0.01f &&
                  c.y + k->card_size.y / 2 <= cards_layout::canvas_height + 0.01f);
        }
        for (const std::string& t : k->tables) check(!t.empty());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A view over the fuzzer's bytes, with no terminating zero, so the readers have to go by its
    // length. All of them get the same text, and a refusal by one does not keep it from the next.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    read_as_course(text);
    read_as_tower(text);
    read_as_layouts(text);
    return 0;
}
