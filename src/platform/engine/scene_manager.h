#pragma once
// Scenes registered by name. Opening replaces the current scene at the next frame boundary; opening
// in the background builds the scene first and reports progress. One scene, "kept", is never
// replaced: it holds the objects that live for the whole run.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/scene.h"

namespace engine {

class scene_loading {
  public:
    float progress() const { return progress_; }  // 0 at the start, 0.9 once built, 1 when shown
    bool done() const { return done_; }

  private:
    friend class scene_manager;
    float progress_ = 0;
    bool done_ = false;
};

class scene_manager {
  public:
    using builder = std::function<void(scene&)>;

    scene_manager();
    ~scene_manager();

    void register_scene(const std::string& name, builder build);
    bool has_scene(const std::string& name) const;

    // An unknown name logs an error and leaves the current scene.
    void open(const std::string& name);
    std::shared_ptr<const scene_loading> open_in_background(const std::string& name);

    scene* current() const { return current_.get(); }
    scene& kept() { return *kept_; }
    // Moves a root object of the current scene into the kept scene.
    void keep_across_scenes(game_object& root);

    // Called by the game loop between frames.
    void apply_pending();
    // Called by the game loop each frame: builds a background scene.
    void advance_background();
    void collect_destroyed();
    // Called by the game loop each fixed step: the open scenes step their extensions.
    void fixed_step(float seconds);
    void shut_down();

  private:
    void replace_with(std::unique_ptr<scene> next);

    std::map<std::string, builder> builders_;
    std::unique_ptr<scene> kept_;
    std::unique_ptr<scene> current_;
    std::string pending_name_;
    std::string background_name_;
    std::unique_ptr<scene> background_;
    std::shared_ptr<scene_loading> background_state_;
};

}  // namespace engine
