#pragma once
// A scene: the roots of an object tree that is built by a registered builder and lives until the
// next scene replaces it. Scenes may carry extensions (the physics world) that end with them.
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
    // What keeps a copy of the tree (the pointer's hit list) hears of each change as it happens.
    // The object was created, shown, hidden, destroyed or given a component.
    virtual void on_object_changed(game_object& /*object*/) {}
    // The object took another parent or another place among its siblings.
    virtual void on_object_reordered(game_object& /*object*/) {}
    // Engine code moved the object and all below it (a scroll list's content under the finger).
    virtual void on_object_moved(game_object& /*object*/) {}
    // The tree changed in a way no single object says (the scene went live, roots changed scenes).
    virtual void on_tree_replaced() {}
    // The frame's updates, tweens and destruction are done: the tree stands as it will be drawn.
    virtual void on_frame_end(scene& /*owner*/) {}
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

    // Changes of the tree, told to the extensions at once (see scene_extension). Moving an object by
    // its fields is not told: what depends on places looks again at the end of each frame.
    void note_change(game_object& object);
    void note_reorder(game_object& object);
    void note_moved(game_object& object);
    void note_change();
    // Called by the game loop once the frame's work is done.
    void end_frame();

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
};

}  // namespace engine
