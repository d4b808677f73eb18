// The mini-games of the pool: the CPU of one fixed step (logic and physics) of each, played with taps
// spread over its field, and in the busiest moments (planet defence below 15 s with the gun firing, the
// crossbow below 15 s with its pools out); the allocations of a pool's spawn and return; a whole
// 60-second game simulated headless; and a frame of each game with the software renderer at 540 x 960
// (bench/runner_bench has the three course scenes').

// The counting operator new below hands out malloc's memory and its delete gives it back to free; GCC
// 12 cannot see the replacement where the standard containers inline their calls and takes the pair
// for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "headless_game.h"
#include "minigames/base_mini_game.h"
#include "minigames/click_game.h"
#include "minigames/planet.h"
#include "minigames/pool.h"
#include "minigames/pool_obj.h"
#include "platform/engine/physics/physics_world.h"
#include "support/mini_game_run.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every allocation of the process is counted, so a spawn that allocates shows.
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A mini-game scene opened straight away, without the menu before it.
struct game_run : harness::headless_game {
    explicit game_run(int number) : harness::headless_game("minigame_bench") {
        open("Mini_game_" + std::to_string(number), 2);
    }
};

// One frame of 0.02 s is one fixed step with the frame's update: the game's whole cost per step.
void planet_defence_step_below_15_s(benchmark::State& state) {
    game_run run(4);
    if (Planet* p = run.find<Planet>()) p->los = true;  // the planet takes hits and the game goes on
    long step = 0;
    auto one = [&] {
        Base_miniGame::timer = 10;
        if (step++ % 10 == 0) {
            run.rt.pointer().press({540 + static_cast<float>(step % 7) * 60, 500});
            run.rt.pointer().release({540 + static_cast<float>(step % 7) * 60, 500});
            Click_Game::down_click_event.raise();
        }
        run.rt.frame(0.02f);
    };
    for (int i = 0; i < 250; ++i) one();  // five seconds in: meteorites and bullets in flight
    for (auto _ : state) one();
}
BENCHMARK(planet_defence_step_below_15_s)->Unit(benchmark::kMicrosecond);

void crossbow_step_with_full_pools(benchmark::State& state) {
    game_run run(3);
    long step = 0;
    auto one = [&] {
        Base_miniGame::timer = 10;
        const long k = step++ % 20;
        if (k == 0) Click_Game::down_click_event.raise();
        if (k == 17) Click_Game::up_click_event.raise();
        run.rt.frame(0.02f);
    };
    for (int i = 0; i < 500; ++i) one();  // ten seconds in: the target full of items and arrows
    Pool* gifts = run.find("gift_pool")->get_component<Pool>();
    Pool* bombs = run.find("bomb_pool")->get_component<Pool>();
    for (auto _ : state) one();
    state.counters["gifts_out"] = gifts->size() - gifts->idle_count();
    state.counters["bombs_out"] = bombs->size() - bombs->idle_count();
}
BENCHMARK(crossbow_step_with_full_pools)->Unit(benchmark::kMicrosecond);

// A meteorite lent and taken back, its body brought back from where it was parked and parked again.
// With no step between two spawns Box2D's list of moved shapes only grows (a step empties it), so the
// time of this one climbs with the iterations; the one after it is the figure of play.
void pool_spawn_and_return(benchmark::State& state) {
    game_run run(4);
    run.find<Planet>()->los = true;
    Pool* pool = run.find("resp_pool_2")->get_component<Pool>();
    for (int i = 0; i < 3; ++i) {  // warm: the world has had a body of every kind
        if (engine::game_object* m = pool->Spawn()) m->get_component<Pool_obj>()->Return_pool();
        run.rt.frame(0.02f);
    }
    long spawns = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        engine::game_object* m = pool->Spawn();
        if (m) m->get_component<Pool_obj>()->Return_pool();
        ++spawns;
    }
    state.counters["allocations_per_spawn"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(spawns);
}
BENCHMARK(pool_spawn_and_return);

// As in play: a meteorite lent and taken back between two steps of the physics world, beside the
// step alone.
void pool_spawn_return_and_step(benchmark::State& state) {
    game_run run(4);
    run.find<Planet>()->los = true;
    Pool* pool = run.find("resp_pool_2")->get_component<Pool>();
    auto& world = engine::physics::physics_world::of(*run.rt.scenes().current());
    const bool spawning = state.range(0) != 0;
    for (int i = 0; i < 3; ++i) {
        if (engine::game_object* m = pool->Spawn()) m->get_component<Pool_obj>()->Return_pool();
        run.rt.frame(0.02f);
    }
    long spawns = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        if (spawning)
            if (engine::game_object* m = pool->Spawn()) m->get_component<Pool_obj>()->Return_pool();
        world.step(0.02f);
        ++spawns;
    }
    state.counters["allocations_per_spawn"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(spawns);
}
BENCHMARK(pool_spawn_return_and_step)->ArgName("spawning")->Arg(1)->Arg(0);

// The pool alone: items without bodies, so only the pool's own lending and taking back is counted.
void pool_spawn_and_return_without_bodies(benchmark::State& state) {
    game_run run(4);
    Pool* pool = nullptr;
    run.rt.scenes().register_scene("Pool_bench", [&pool](engine::scene& s) {
        auto& holder = s.create("Pool");
        auto& mass = holder.add_child("obj_mass");
        for (int i = 0; i < 8; ++i) {
            auto& item = mass.add_child("Item_" + std::to_string(i));
            item.set_active(false);
            item.add_component<Pool_obj>();
        }
        pool = &holder.add_component<Pool>();
        pool->obj_mass = mass;
        pool->new_parent = s.create("field");
    });
    run.rt.scenes().open("Pool_bench");
    run.rt.frame(1.0f / 60);
    long spawns = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        engine::game_object* m = pool->Spawn();
        if (m) m->get_component<Pool_obj>()->Return_pool();
        ++spawns;
    }
    state.counters["allocations_per_spawn"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(spawns);
}
BENCHMARK(pool_spawn_and_return_without_bodies);

void sixty_seconds_headless(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    for (auto _ : state) {
        game_run run(number);
        for (int i = 0; i < 3600; ++i) run.rt.frame(1.0f / 60);
    }
}
BENCHMARK(sixty_seconds_headless)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One fixed step of a game booted from the menu, played: a finger on one point after another of a grid
// over the field below the score bar (the hop buttons among them), pressed every 0.48 s and lifted
// 0.34 s later, the crossbow's draw; taps pop balloons, hop, shoot meteorites and turn cards.
void mini_game_step(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    bench::mini_game_run run("minigame_bench");
    if (!run.open(number)) {
        state.SkipWithError("the scene did not open");
        return;
    }
    constexpr float xs[] = {190, 540, 890};
    constexpr float ys[] = {500, 800, 1100, 1400, 1730};
    long step = 0;
    engine::vec2 finger{};
    run.play(state, number, [&] {
        const long k = step++ % 24;
        if (k == 0) {
            const long spot = step / 24;
            finger = {xs[spot % 3], ys[spot / 3 % 5]};
            run.rt.pointer().press(finger);
        } else if (k == 17) {
            run.rt.pointer().release(finger);
        }
        run.rt.frame(0.02f);  // one fixed step
    });
}
// The scenes of this program: every mini-game but the three courses, which bench/runner_bench takes.
void pooled_scenes(benchmark::internal::Benchmark* b) {
    b->ArgName("scene");
    for (int number : {0, 1, 3, 4, 7}) b->Arg(number);
}
BENCHMARK(mini_game_step)->Apply(pooled_scenes)->Unit(benchmark::kMicrosecond);

using bench::mini_game_frame;
BENCHMARK(mini_game_frame)->Apply(pooled_scenes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
