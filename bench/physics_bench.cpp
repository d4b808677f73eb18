// One physics step of a scene with 300 moving bodies bouncing in a closed box (no gravity, no loss,
// no sleeping, so every step has the same work), against a raw Box2D world of the same bodies: the
// difference is what our layer costs (transform sync both ways, touch delivery to components).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/runtime.h"

namespace {

namespace ph = engine::physics;

constexpr int body_count = 300;
constexpr float half_box = 10;  // a 20 x 20 m room
constexpr float step = 0.02f;

struct body_spec {
    b2Vec2 at, velocity;
    bool round;
};

// The same bodies for both worlds: circles of radius 0.3 and 0.6 m boxes, on a grid, moving every way.
std::vector<body_spec> bodies() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> speed(-4, 4);
    std::vector<body_spec> out;
    for (int i = 0; i < body_count; ++i) {
        const float x = -9 + static_cast<float>(i % 18) * 1.05f, y = -9 + static_cast<float>(i / 18) * 1.05f;
        out.push_back({{x, y}, {speed(rng), speed(rng)}, i % 2 == 0});
    }
    return out;
}

struct wall_spec {
    b2Vec2 at, half;
};
const wall_spec walls[] = {{{0, -half_box - 0.5f}, {half_box + 1, 0.5f}},
                           {{0, half_box + 0.5f}, {half_box + 1, 0.5f}},
                           {{-half_box - 0.5f, 0}, {0.5f, half_box + 1}},
                           {{half_box + 0.5f, 0}, {0.5f, half_box + 1}}};

// What a game component would do with the news: count it.
struct touch_counter : engine::component {
    long* touches;
    explicit touch_counter(long& t) : touches(&t) {}
    void on_contact_enter(engine::game_object&) override { ++*touches; }
    void on_contact_exit(engine::game_object&) override { ++*touches; }
};

void build_scene(engine::scene& s, long& touches) {
    for (auto& w : walls) {
        auto& o = s.create("wall");
        o.position = {w.at.x, w.at.y, 0};
        auto& box = o.add_component<ph::box_collider>();
        box.size = {w.half.x * 2, w.half.y * 2};
        box.friction = 0;
        box.restitution = 1;
    }
    for (const body_spec& b : bodies()) {
        auto& o = s.create("body");
        o.position = {b.at.x, b.at.y, 0};
        if (b.round) {
            auto& c = o.add_component<ph::circle_collider>();
            c.radius = 0.3f;
            c.friction = 0;
            c.restitution = 1;
        } else {
            auto& c = o.add_component<ph::box_collider>();
            c.size = {0.6f, 0.6f};
            c.friction = 0;
            c.restitution = 1;
        }
        auto& rb = o.add_component<ph::rigid_body>();
        rb.set_gravity_scale(0);
        rb.set_sleeping_allowed(false);
        rb.set_angular_damping(0);
        rb.set_velocity({b.velocity.x, b.velocity.y});
        o.add_component<touch_counter>(touches);
    }
}

void scene_step_300_bodies(benchmark::State& state) {
    engine::log::set_muted(true);
    engine::runtime rt;
    long touches = 0;
    rt.scenes().register_scene("Bench", [&](engine::scene& s) { build_scene(s, touches); });
    rt.scenes().open("Bench");
    rt.frame(0);  // the scene goes live: its bodies join the world
    engine::scene& scene = *rt.scenes().current();
    for (auto _ : state) scene.fixed_step(step);
    // Each touch between two bodies reaches a counter on both; one with a wall, only the body's.
    state.counters["hooks_per_step"] =
        benchmark::Counter(static_cast<double>(touches), benchmark::Counter::kAvgIterations);
    state.counters["bodies"] = static_cast<double>(ph::physics_world::of(scene).body_count());
}
BENCHMARK(scene_step_300_bodies)->Unit(benchmark::kMicrosecond);

// The baseline: Box2D alone, the same shapes and settings, its own contact listener counting.
struct raw_listener : b2ContactListener {
    long touches = 0;
    void BeginContact(b2Contact*) override { ++touches; }
    void EndContact(b2Contact*) override { ++touches; }
};

void raw_box2d_step_300_bodies(benchmark::State& state) {
    b2World world({0, -9.81f});
    raw_listener listener;
    world.SetContactListener(&listener);
    auto fixture = [](b2Body* body, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.friction = 0;
        def.restitution = 1;
        body->CreateFixture(&def);
    };
    for (auto& w : walls) {
        b2BodyDef def;
        def.position = w.at;
        b2PolygonShape box;
        box.SetAsBox(w.half.x, w.half.y);
        fixture(world.CreateBody(&def), box);
    }
    for (const body_spec& b : bodies()) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = b.at;
        def.linearVelocity = b.velocity;
        def.gravityScale = 0;
        def.allowSleep = false;
        b2Body* body = world.CreateBody(&def);
        if (b.round) {
            b2CircleShape c;
            c.m_radius = 0.3f;
            fixture(body, c);
        } else {
            b2PolygonShape box;
            box.SetAsBox(0.3f, 0.3f);
            fixture(body, box);
        }
    }
    for (auto _ : state) world.Step(step, 8, 3);
    state.counters["reports_per_step"] =
        benchmark::Counter(static_cast<double>(listener.touches), benchmark::Counter::kAvgIterations);
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}
BENCHMARK(raw_box2d_step_300_bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
