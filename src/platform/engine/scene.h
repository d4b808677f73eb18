#pragma once
// A scene: the roots of an object tree that is built by a registered builder and lives until the
// next scene replaces it. Scenes may carry extensions (the physics world) that end with them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"

namespace engine {

class scene_extension {
  public:
    virtual ~scene_extension() = default;
    // Every fixed step of game time, after the components' fixed_update (the physics world steps here).
    virtual void on_fixed_step(float /*seconds*/) {}
    // The scene is about to tear its objects down: what they do on the way out is not play.
    virtual void on_scene_shut_down() {}
};

class scene {
  public:
    explicit scene(std::string name);
    scene(const scene&) = delete;
    scene& operator=(const scene&) = delete;
    ~scene();

    const std::string& name() const { return name_; }
    game_object& create(std::string name);  // a new root object
    const std::vector<std::unique_ptr<game_object>>& roots() const { return roots_; }
    bool live() const { return live_; }

    // Makes the scene live: every object is created and the visible ones shown, in tree order.
    void go_live();
    // Runs the destroy hooks of everything and leaves an empty scene.
    void shut_down();
    // One fixed step of the scene's extensions.
    void fixed_step(float seconds);
    // Frees the objects marked for destruction during the frame.
    void collect_destroyed();
    void mark_for_destruction(game_object* object) { doomed_.emplace_back(object); }

    // Moves on whenever the tree changes its shape, order, components or visibility, so what caches
    // the tree (the pointer's hit list) knows when to look again. Moving an object does not count.
    std::uint64_t revision() const { return revision_; }
    void note_change() { ++revision_; }

    template <typename T>
    T& extension() {
        for (auto& e : extensions_)
            if (auto* found = dynamic_cast<T*>(e.get())) return *found;
        extensions_.push_back(std::make_unique<T>());
        return static_cast<T&>(*extensions_.back());
    }

  private:
    friend class game_object;
    friend class scene_manager;
    std::string name_;
    std::vector<std::unique_ptr<game_object>> roots_;
    std::vector<handle<game_object>> doomed_;  // a doomed object may go with its parent first
    std::vector<std::unique_ptr<scene_extension>> extensions_;
    bool live_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
