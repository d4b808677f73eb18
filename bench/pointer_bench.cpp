// What a pointer event costs on a screen of 5,000 interface objects, all shown: the engine's pointer
// (a grid over the canvas of the objects that take the pointer) against the router it replaced before,
// which walked the whole tree for every press and again for every move and release; what a change of
// the tree costs the next tap, and what following the moves costs a frame; and the same on the
// authored main menu. The old router is kept here, and only here, as the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/save.h"
#include "platform/engine/input/hit_test.h"
#include "platform/engine/input/pointer_router.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/pointer_target.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "scenes/game_scenes.h"

namespace {

// The router as it was: a full walk of the open scenes per press, a search of the whole tree per
// move and release to learn whether the pressed object still exists.
namespace full_walk {
template <typename T>
const T* shown(const engine::game_object& o) {
    const T* c = o.get_component<T>();
    return c && c->visible() ? c : nullptr;
}

bool reacts(const engine::game_object& o) {
    const auto* slider = shown<engine::ui::slider>(o);
    return shown<engine::ui::button>(o) || shown<engine::ui::input_field>(o) ||
           shown<engine::ui::scroll_rect>(o) || shown<engine::ui::pointer_target>(o) ||
           (slider && slider->interactable);
}

bool takes_pointer(const engine::game_object& o) {
    if (reacts(o)) return true;
    for (auto& c : o.components())
        if (auto* img = dynamic_cast<const engine::ui::image*>(c.get());
            img && img->visible() && img->raycast_target)
            return true;
    return false;
}

engine::rect overlap(const engine::rect& a, const engine::rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void walk(engine::game_object& o, const engine::affine2& parent, const engine::rect& clip, engine::vec2 at,
          engine::game_object*& best) {
    if (!o.visible()) return;
    if (!o.is_interface) {
        for (auto& ch : o.children()) walk(*ch, engine::affine2{}, clip, at, best);
        return;
    }
    const engine::ui::placement p = engine::ui::place_under(o, parent);
    if (clip.contains(at) && takes_pointer(o) && engine::ui::covers(p, at)) best = &o;
    const engine::rect inner =
        shown<engine::ui::scroll_rect>(o) ? overlap(clip, engine::ui::bounds(p)) : clip;
    for (auto& ch : o.children()) walk(*ch, p.to_canvas, inner, at, best);
}

bool contains_object(const engine::game_object& root, const engine::game_object* wanted) {
    if (&root == wanted) return true;
    for (auto& ch : root.children())
        if (contains_object(*ch, wanted)) return true;
    return false;
}

engine::game_object* hit(engine::runtime& rt, engine::vec2 at) {
    const engine::rect canvas{0, 0, engine::ui::canvas_width, engine::ui::canvas_height};
    engine::game_object* best = nullptr;
    if (auto* current = rt.scenes().current())
        for (auto& root : current->roots()) walk(*root, engine::affine2{}, canvas, at, best);
    for (auto& root : rt.scenes().kept().roots()) walk(*root, engine::affine2{}, canvas, at, best);
    return best;
}

engine::game_object* receiver(engine::game_object& hit) {
    for (engine::game_object* o = &hit; o; o = o->parent())
        if (reacts(*o)) return o;
    return &hit;
}

struct router {
    engine::runtime& rt;
    engine::game_object* pressed = nullptr;

    bool still_open(engine::game_object* o) const {
        if (!o) return false;
        std::vector<engine::game_object*> roots = rt.open_roots();
        return std::any_of(roots.begin(), roots.end(), [&](auto* r) { return contains_object(*r, o); }) &&
               o->visible();
    }
    void press(engine::vec2 at) {
        pressed = nullptr;
        if (engine::game_object* target = hit(rt, at)) {
            pressed = receiver(*target);
            rt.pointer_down(*pressed);
        }
    }
    void release(engine::vec2 at) {
        if (pressed && still_open(pressed)) {
            rt.pointer_up(*pressed);
            if (engine::ui::covers(engine::ui::placement_of(*pressed), at)) rt.pointer_click(*pressed);
        }
        pressed = nullptr;
    }
};
}  // namespace full_walk

// 5,001 objects: a backdrop, 50 cards of 33 rows, each row a button with an icon and a label. With
// `shown_cards` below 50 the other cards are hidden, as the menu's closed panels are.
void build_screen(engine::scene& s, int shown_cards) {
    auto& canvas = s.create("Canvas");
    engine::ui::stretch(canvas);
    canvas.add_component<engine::ui::image>();
    for (int card = 0; card < 50; ++card) {
        auto& c = canvas.add_child("card_" + std::to_string(card));
        engine::ui::place(c, {0, 0}, {100.0f + (card % 5) * 200.0f, 100.0f + (card / 5) * 180.0f},
                          {190, 170});
        c.add_component<engine::ui::image>();
        c.set_active(card < shown_cards);
        for (int row = 0; row < 33; ++row) {
            auto& b = c.add_child("Card.Row_" + std::to_string(row));
            engine::ui::place(b, {0.5f, 0}, {0, 3.0f + row * 5.0f}, {180, 5});
            b.add_component<engine::ui::image>();
            b.add_component<engine::ui::button>();
            auto& icon = b.add_child("icon");
            engine::ui::place(icon, {0, 0.5f}, {4, 0}, {4, 4});
            icon.add_component<engine::ui::image>();
            auto& label = b.add_child("label");
            engine::ui::stretch(label, 10, 0, 0, 0);
            label.add_component<engine::ui::text>("Row");
        }
    }
}

struct screen {
    engine::runtime rt;
    std::vector<engine::vec2> points;

    explicit screen(int shown_cards) {
        engine::log::set_muted(true);
        rt.scenes().register_scene("S", [shown_cards](engine::scene& s) { build_screen(s, shown_cards); });
        rt.scenes().open("S");
        rt.frame(1.0f / 60);
        // The same scattered points for both routers.
        unsigned seed = 12345;
        for (int i = 0; i < 256; ++i) {
            seed = seed * 1103515245u + 12345u;
            const float x = static_cast<float>((seed >> 8) % 1080);
            seed = seed * 1103515245u + 12345u;
            const float y = static_cast<float>((seed >> 8) % 1920);
            points.push_back({x, y});
        }
    }
};

constexpr const char* per_event_note = "2 events (press, release) per iteration";

void tap_through_the_full_walk(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    full_walk::router old{s.rt};
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::vec2 p = s.points[i++ % s.points.size()];
        old.press(p);
        old.release(p);
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(per_event_note);
}
BENCHMARK(tap_through_the_full_walk)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

// The press alone: the event that looks for its object.
void press_through_the_full_walk(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    full_walk::router old{s.rt};
    std::size_t i = 0;
    for (auto _ : state) old.press(s.points[i++ % s.points.size()]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(press_through_the_full_walk)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

void press_through_the_engine_pointer(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    engine::input::pointer_router& pointer = s.rt.pointer();
    std::size_t i = 0;
    for (auto _ : state) pointer.press(s.points[i++ % s.points.size()]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(press_through_the_engine_pointer)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

void tap_through_the_engine_pointer(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    engine::input::pointer_router& pointer = s.rt.pointer();
    std::size_t i = 0;
    for (auto _ : state) {
        const engine::vec2 p = s.points[i++ % s.points.size()];
        pointer.press(p);
        pointer.release(p);
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(per_event_note);
}
BENCHMARK(tap_through_the_engine_pointer)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

// The tree changes before every tap: a card of 67 objects is hidden or shown again, and the tap's
// press takes the change in first.
void tap_after_the_tree_changed(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    engine::input::pointer_router& pointer = s.rt.pointer();
    engine::game_object& flicker = *s.rt.scenes().current()->roots().front()->child(0);
    std::size_t i = 0;
    for (auto _ : state) {
        flicker.set_active(!flicker.active_self());
        const engine::vec2 p = s.points[i++ % s.points.size()];
        pointer.press(p);
        pointer.release(p);
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(per_event_note);
}
BENCHMARK(tap_after_the_tree_changed)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

// What the pointer adds to a frame once it has been used on the screen: each frame ends with every
// object that takes the pointer placed again, since tweens and game code move them by their fields.
// With `moving`, every card slides 70 units sideways and back on alternate frames, so every row
// changes its grid cells every frame. The frames' own work (the updates' walk of the tree) is in the
// figure too, the same on either side.
void frame_after_a_press(benchmark::State& state, bool moving) {
    screen s(static_cast<int>(state.range(0)));
    s.rt.pointer().press(s.points[0]);
    s.rt.pointer().release(s.points[0]);
    engine::game_object& canvas = *s.rt.scenes().current()->roots().front();
    long frame = 0;
    for (auto _ : state) {
        if (moving)
            for (auto& card : canvas.children()) card->position.x = static_cast<float>(frame % 2) * 70;
        s.rt.frame(1.0f / 60);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
void frame_standing_still_after_a_press(benchmark::State& state) {
    frame_after_a_press(state, false);
}
BENCHMARK(frame_standing_still_after_a_press)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);
void frame_with_every_card_moving_after_a_press(benchmark::State& state) {
    frame_after_a_press(state, true);
}
BENCHMARK(frame_with_every_card_moving_after_a_press)->Arg(50)->Arg(5)->Unit(benchmark::kMicrosecond);

// A press in the rhythm of the game: a frame in which every card moved, then the press (only the
// press is timed).
void press_after_the_cards_moved(benchmark::State& state) {
    screen s(static_cast<int>(state.range(0)));
    engine::input::pointer_router& pointer = s.rt.pointer();
    engine::game_object& canvas = *s.rt.scenes().current()->roots().front();
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& card : canvas.children()) card->position.x = static_cast<float>(i % 2) * 70;
        s.rt.frame(1.0f / 60);
        state.ResumeTiming();
        pointer.press(s.points[i++ % s.points.size()]);
    }
    state.SetItemsProcessed(state.iterations());
}
// A fixed count: the untimed frame before each press costs a thousand presses, and left to grow
// until the timed part reaches its minimum the run took minutes.
BENCHMARK(press_after_the_cards_moved)->Arg(50)->Arg(5)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The real menu, for scale: the "Main" scene as authored, its main panel open.
struct main_menu {
    engine::runtime rt;
    std::vector<engine::vec2> points;

    main_menu() {
        engine::log::set_muted(true);
        Save::save.new_game = true;
        game_scenes::register_all(rt.scenes());
        rt.scenes().open("Main");
        for (int i = 0; i < 30; ++i) rt.frame(1.0f / 60);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 9; ++x) points.push_back({60.0f + x * 120, 60.0f + y * 120});
    }
};

void press_on_the_main_menu_through_the_full_walk(benchmark::State& state) {
    main_menu m;
    full_walk::router old{m.rt};
    std::size_t i = 0;
    for (auto _ : state) old.press(m.points[i++ % m.points.size()]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(press_on_the_main_menu_through_the_full_walk)->Unit(benchmark::kMicrosecond);

void press_on_the_main_menu_through_the_engine_pointer(benchmark::State& state) {
    main_menu m;
    std::size_t i = 0;
    for (auto _ : state) m.rt.pointer().press(m.points[i++ % m.points.size()]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(press_on_the_main_menu_through_the_engine_pointer)->Unit(benchmark::kMicrosecond);

// A frame of the menu standing still once the pointer has been used there.
void frame_on_the_main_menu_after_a_press(benchmark::State& state) {
    main_menu m;
    engine::input::hit(m.rt, {540, 960});  // a look, without pressing anything
    m.rt.frame(1.0f / 60);
    for (auto _ : state) m.rt.frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(frame_on_the_main_menu_after_a_press)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
