#pragma once
// Calls the component hooks for the engine: visibility changes, creation, destruction, and the
// boundary where exceptions from game code are caught and logged.
#include <functional>
#include <string_view>

namespace engine {

class component;
class game_object;

class lifecycle {
  public:
    // Runs fn; an exception is logged with the "exception" kind and the game goes on.
    static void guarded(std::string_view where, const std::function<void()>& fn);

    static void awaken(game_object& root);  // a scene went live: create and show its objects
    // The first half of awaken, for one object without its children (a background opening spreads
    // the creation over frames); false when the object went while it was being created.
    static bool awaken_self(game_object& object);
    static bool awake(const game_object& object);
    static void set_visible(component& c, bool visible);
    static void destroy_now(game_object& root);  // hide, destroy hooks, cancel timers (subtree)
    static void create(component& c);            // on_created, once
};

}  // namespace engine
