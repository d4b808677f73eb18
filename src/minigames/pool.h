#pragma once
// Object Pool: a fixed set of objects kept idle (hidden) under one container and lent out one at a
// time, so a game that fires arrows or launches meteorites builds them once with its scene and never
// again. Everything it keeps is a handle: an item destroyed with its scene is simply gone.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

class Pool : public engine::component {
  public:
    engine::handle<engine::game_object> obj_mass;          // container of the idle objects
    engine::handle<engine::game_object> new_parent;        // where a spawned object goes
    bool no_auto_parent = false;                           // spawned objects stay under obj_mass
    bool no_rotate = false;                                // returned objects keep their rotation
    std::vector<engine::handle<engine::game_object>> obj;  // idle, first to be spawned first

    void on_created() override;

    // The first idle object, shown at the container's place and moved under new_parent; null when
    // every object is out.
    engine::game_object* Spawn();
    // Takes an object back: under obj_mass, at its origin, hidden, facing its way unless no_rotate.
    // An object that is already idle is left alone, so two returns in one step cannot list it twice.
    void Add(engine::game_object& item);

    int idle_count() const { return static_cast<int>(obj.size()); }
    int size() const { return capacity_; }

  private:
    bool is_idle(const engine::game_object& item) const;
    int capacity_ = 0;
};
