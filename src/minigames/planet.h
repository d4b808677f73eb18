#pragma once
// The planet of planet defence: up to three shields from broken gift meteorites; a meteorite that
// reaches it takes a shield, or, with none left, destroys it and the game is lost.
#include <array>

#include "platform/engine/animation.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class Planet : public engine::component {
  public:
    static constexpr int max_shields = 3;
    // Process-wide, like the bus: raised by a broken gift meteorite.
    static inline engine::Event<> add_gift_event;

    std::array<engine::handle<engine::game_object>, max_shields> shield{};
    int shield_count = 0;
    engine::handle<engine::animator> anima;  // "Boom"; "Hit" shakes it
    bool los = false;

    void on_created() override;
    void on_trigger_enter(engine::game_object& other) override;
    void Add_Shield();
    void Block();
    void Los();
};
