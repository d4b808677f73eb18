// Spawning from a pool allocates nothing once the scene is built and each item has been out once:
// every pooled kind of the real mini-game scenes (balloons, the crossbow's arrows, gifts and bombs,
// planet defence's bullets and meteorites) is lent, flies for a few fixed steps in the physics world,
// meeting what it meets, and is taken back, many times over, while every heap allocation of the
// process is counted.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "counting_malloc.h"
#include "headless_game.h"
#include "minigames/ball.h"
#include "minigames/game_1.h"
#include "minigames/planet.h"
#include "minigames/pool.h"
#include "minigames/pool_obj.h"
#include "platform/engine/physics/physics_world.h"

namespace {

constexpr float step = 0.02f;  // one frame is one fixed step

// One mini-game scene, opened headless as the game opens it, its own spawn loop stopped so that
// only the cycles below lend its items.
struct game_scene : harness::headless_game {
    explicit game_scene(int number)
        : harness::headless_game("spawn_alloc_" + std::to_string(number), seeded()) {
        open("Mini_game_" + std::to_string(number), 120, step);  // past the start: the game is running
        for (auto& root : rt.scenes().current()->roots())
            for (engine::component* c : all_components(*root)) c->stop_routine("Spanw");
        if (Planet* p = find<Planet>()) p->los = true;  // a meteorite that reaches it ends nothing
    }

    static harness::headless_options seeded() {
        harness::headless_options options;
        options.seed = 11;
        return options;
    }
    static std::vector<engine::component*> all_components(engine::game_object& o) {
        std::vector<engine::component*> out;
        for (auto& c : o.components()) out.push_back(c.get());
        for (auto& ch : o.children())
            for (engine::component* c : all_components(*ch)) out.push_back(c);
        return out;
    }
};

// What is lent and how it comes back.
struct pooled_kind {
    const char* name;
    int game;          // Mini_game_N
    const char* pool;  // the Pool's object; none for the balloons, which Game_1 launches itself
    int flight;        // fixed steps it is out
};

void PrintTo(const pooled_kind& kind, std::ostream* out) {
    *out << kind.name;
}

class spawn_allocations : public ::testing::TestWithParam<pooled_kind> {};

// One launch, counted: lent, out for its flight in the physics world (its touches delivered to the
// game's hooks), taken back the way the game takes it back. Then, not counted, a frame of the whole
// game (the engine's frame has its own bookkeeping, which is not the pool's).
std::size_t launch(game_scene& g, const pooled_kind& kind) {
    auto& world = engine::physics::physics_world::of(*g.rt.scenes().current());
    std::size_t made = 0;
    {
        const alloc_count::window counted;
        if (!kind.pool[0]) {
            Game_1* game = g.find<Game_1>();
            Ball* ball = game->ball[static_cast<std::size_t>(game->resp_count)].get();
            game->Spanw();
            for (int i = 0; i < kind.flight; ++i) world.step(step);
            ball->object().set_active(false);  // as the top of the field does
        } else {
            Pool* pool = g.find(kind.pool)->get_component<Pool>();
            engine::game_object* item = pool->Spawn();
            EXPECT_NE(item, nullptr) << "the pool ran dry";
            if (!item) return 0;
            for (int i = 0; i < kind.flight; ++i) world.step(step);
            item->get_component<Pool_obj>()->Return_pool();  // a no-op when it came back by itself
        }
        made = counted.count();
    }
    g.run(2, step);
    return made;
}

TEST_P(spawn_allocations, none_per_spawn_once_each_item_has_been_out) {
    const pooled_kind& kind = GetParam();
    game_scene g(kind.game);
    auto& world = engine::physics::physics_world::of(*g.rt.scenes().current());
    // Warm-up: every item out and back at least once.
    for (int i = 0; i < 30; ++i) launch(g, kind);
    // The pictures the game shows are decoded once, on the worker threads; not while launches are counted.
    g.rt.resources().finish_decoding();
    const std::size_t bodies = world.body_count() + world.parked_body_count();

    constexpr int launches = 60;
    std::size_t made = 0;
    for (int i = 0; i < launches; ++i) made += launch(g, kind);
    EXPECT_EQ(made, 0u) << kind.name << ": " << static_cast<double>(made) / launches
                        << " allocations per spawn";
    // The bodies were kept, not made anew.
    EXPECT_EQ(world.body_count() + world.parked_body_count(), bodies);
}

INSTANTIATE_TEST_SUITE_P(pooled, spawn_allocations,
                         ::testing::Values(pooled_kind{"balloon", 0, "", 15},
                                           pooled_kind{"arrow", 3, "arrows_pool", 25},
                                           pooled_kind{"gift", 3, "gift_pool", 15},
                                           pooled_kind{"bomb", 3, "bomb_pool", 15},
                                           pooled_kind{"bullet", 4, "bull_pool", 15},
                                           pooled_kind{"meteorite", 4, "resp_pool_2", 15},
                                           pooled_kind{"gift_meteorite", 4, "resp_pool_5", 15}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
