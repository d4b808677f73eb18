// The hit list against the plain definition of a hit: of every visible object that takes the pointer,
// in drawing order, the last whose drawn rectangle holds the point inside every scroll list above it.
// A random screen with turned, scaled and hidden objects and a scrolled list, probed at many points
// and again after the tree and the geometry change.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/input/hit_test.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/placement.h"
#include "platform/engine/ui/scroll.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

struct hit_list_test : test_support::engine_fixture {
    std::mt19937 random{20261224};
    std::vector<engine::game_object*> made;

    float draw(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    bool chance(float p) { return draw(0, 1) < p; }

    void grow(engine::game_object& parent, int depth) {
        const int children = depth == 0 ? 12 : static_cast<int>(draw(1, 5));
        for (int i = 0; i < children; ++i) {
            auto& o = parent.add_child("o" + std::to_string(made.size()));
            made.push_back(&o);
            o.is_interface = true;
            o.layout.anchor_min = {draw(0, 0.6f), draw(0, 0.6f)};
            o.layout.anchor_max =
                chance(0.8f) ? o.layout.anchor_min : engine::vec2{draw(0.6f, 1), draw(0.6f, 1)};
            o.layout.pivot = {draw(0, 1), draw(0, 1)};
            o.layout.position = {draw(-50, 50), draw(-50, 50)};
            o.layout.size = {draw(10, 120), draw(10, 120)};
            if (chance(0.05f)) o.rotation = draw(-40, 40);
            if (chance(0.05f)) o.scale = {draw(0.5f, 1.5f), draw(0.5f, 1.5f)};
            if (chance(0.5f)) o.add_component<engine::ui::image>().raycast_target = chance(0.7f);
            if (chance(0.3f)) o.add_component<engine::ui::button>();
            if (chance(0.1f)) o.add_component<engine::ui::text>("label");
            if (depth == 1 && chance(0.15f)) o.add_component<engine::ui::scroll_rect>();
            if (chance(0.1f)) o.set_active(false);
            if (depth < 3) grow(o, depth + 1);
        }
    }

    // Whether `o` is `below` or one of its parents.
    static bool holds(const engine::game_object& o, const engine::game_object& below) {
        for (const engine::game_object* p = &below; p; p = p->parent())
            if (p == &o) return true;
        return false;
    }
    void gather(engine::game_object& o) {
        for (auto& ch : o.children()) {
            made.push_back(ch.get());
            gather(*ch);
        }
    }

    // The definition, walked afresh for every point.
    engine::game_object* reference(engine::vec2 at) {
        engine::game_object* best = nullptr;
        std::function<void(engine::game_object&, engine::rect)> walk = [&](engine::game_object& o,
                                                                           engine::rect clip) {
            if (!o.visible()) return;
            const engine::ui::placement p = engine::ui::placement_of(o);
            if (clip.contains(at) && engine::input::takes_pointer(o) && engine::ui::covers(p, at)) best = &o;
            if (o.get_component<engine::ui::scroll_rect>()) {
                const engine::rect b = engine::ui::bounds(p);
                const float x0 = std::max(clip.x, b.x), y0 = std::max(clip.y, b.y);
                const float x1 = std::min(clip.x + clip.w, b.x + b.w),
                            y1 = std::min(clip.y + clip.h, b.y + b.h);
                clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            for (auto& ch : o.children()) walk(*ch, clip);
        };
        for (auto& root : rt.scenes().current()->roots()) walk(*root, {0, 0, 1080, 1920});
        return best;
    }

    void expect_same_everywhere(const char* when) {
        int differ = 0;
        for (int i = 0; i < 3000; ++i) {
            const engine::vec2 at{draw(0, 1080), draw(0, 1920)};
            engine::game_object* expected = reference(at);
            engine::game_object* found = engine::input::hit(rt, at);
            if (found != expected && ++differ <= 5)
                ADD_FAILURE() << when << " at (" << at.x << ", " << at.y
                              << "): " << (found ? found->path() : "nothing") << " instead of "
                              << (expected ? expected->path() : "nothing");
        }
    }
};

TEST_F(hit_list_test, finds_what_the_plain_definition_finds_before_and_after_changes) {
    open_scene([&](engine::scene& s) {
        auto& canvas = s.create("Canvas");
        engine::ui::stretch(canvas);
        grow(canvas, 0);
    });
    expect_same_everywhere("as built");

    // Rounds of both kinds of change: what a frame's hooks and handlers do to the tree counts at once;
    // what tweens and game code do to places counts from the end of the frame.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Shown, hidden, re-ordered, re-parented, made scroll lists, with no frame between.
        for (engine::game_object* o : made) {
            if (chance(0.1f)) o->set_active(!o->active_self());
            if (chance(0.05f)) o->set_as_last_sibling();
            if (chance(0.04f)) o->add_component<engine::ui::scroll_rect>();
            if (engine::game_object* to = made[random() % made.size()]; chance(0.05f) && !holds(*o, *to))
                o->set_parent(to);
        }
        expect_same_everywhere("after the tree changed");
        for (engine::game_object* o : made)
            if (chance(0.05f)) o->add_child("late").add_component<engine::ui::button>();
        for (std::size_t i = static_cast<std::size_t>(round); i < made.size(); i += 23) made[i]->destroy();
        run_frames(1);  // the destroyed go at the frame's end
        made.clear();
        gather(*rt.scenes().current()->roots().front());
        expect_same_everywhere("after objects were added and destroyed");

        // Moved, turned and scaled without the tree knowing: nothing of the old places is kept once
        // the frame ends. The raycast flags count at once.
        for (engine::game_object* o : made) {
            if (chance(0.3f)) o->position = {draw(-100, 100), draw(-100, 100), 0};
            if (chance(0.03f)) o->rotation = draw(-90, 90);
            if (chance(0.03f)) o->scale = {draw(0.3f, 2), draw(0.3f, 2)};
            if (chance(0.1f)) o->layout.size = {draw(10, 160), draw(10, 160)};
        }
        run_frames(1);
        for (engine::game_object* o : made)
            if (auto* img = o->get_component<engine::ui::image>(); img && chance(0.2f))
                img->raycast_target = !img->raycast_target;
        expect_same_everywhere("after the objects moved");
    }
}

}  // namespace
