#pragma once
// Small worlds for the physics tests: a ground, falling balls, and a component that writes down the
// touches it hears.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/circle_collider.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene.h"

namespace physics_kit {

namespace ph = engine::physics;

// Hears every touch hook: "<own name> <hook> <other name>/<other tag>". An optional reaction runs
// after the note, as a game's handler would.
struct touch_log : engine::component {
    std::vector<std::string>* lines;
    std::function<void(const std::string& hook, engine::game_object& other)> react;
    explicit touch_log(std::vector<std::string>& out) : lines(&out) {}

    void note(const char* hook, engine::game_object& other) {
        lines->push_back(object().name() + " " + hook + " " + other.name() + "/" + other.tag);
        if (react) react(hook, other);
    }
    void on_contact_enter(engine::game_object& o) override { note("contact_enter", o); }
    void on_contact_exit(engine::game_object& o) override { note("contact_exit", o); }
    void on_trigger_enter(engine::game_object& o) override { note("trigger_enter", o); }
    void on_trigger_exit(engine::game_object& o) override { note("trigger_exit", o); }
};

// A static floor 20 wide whose top is at y = 0.
inline engine::game_object& ground(engine::scene& s, const std::string& name = "ground") {
    auto& g = s.create(name);
    g.tag = "Platform";
    g.position = {0, -0.5f, 0};
    g.add_component<ph::box_collider>().size = {20, 1};
    return g;
}

inline engine::game_object& ball(engine::scene& s, const std::string& name, engine::vec2 at,
                                 float radius = 0.25f) {
    auto& b = s.create(name);
    b.tag = "Player";
    b.position = {at.x, at.y, 0};
    b.add_component<ph::rigid_body>();
    b.add_component<ph::circle_collider>().radius = radius;
    return b;
}

inline ph::physics_world& world(engine::scene& s) {
    return ph::physics_world::of(s);
}

}  // namespace physics_kit
