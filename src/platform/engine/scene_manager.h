#pragma once
// Scenes registered by name. Opening replaces the current scene at the next frame boundary; opening
// in the background builds the scene first and reports progress. One scene, "kept", is never
// replaced: it holds the objects that live for the whole run.
//
// A background build does a slice of the work each frame (background_slices) and pauses at its
// builder's next co_yield (scene_build), so the loading scene keeps drawing frames while a large scene
// is built. Once
// the scene is whole its creation hooks run, object by object in tree order as an immediate open runs
// them, in the same slices (scene_awakening); then the pictures it shows are decoded (picture_wait,
// on the workers and a share a frame here) and it replaces the current one after that. Its objects
// are therefore created and shown a few frames before it is current; it draws, updates and takes
// input only from then.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/picture_wait.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_awakening.h"
#include "platform/engine/scene_build.h"

namespace engine {

class resources;

class scene_loading {
  public:
    // 0 at the start, rising while it is built and its objects are created, 0.9 once it is whole (and
    // while the pictures it shows are decoded), 1 when shown.
    float progress() const { return progress_; }
    bool done() const { return done_; }

  private:
    friend class scene_manager;
    float progress_ = 0;
    bool done_ = false;
};

class scene_manager {
  public:
    using builder = std::function<void(scene&)>;
    using builder_in_parts = std::function<scene_build(scene&)>;

    scene_manager();
    ~scene_manager();

    void register_scene(const std::string& name, builder build);
    // A builder that may pause between its parts (a coroutine that co_yields); a background opening
    // of its scene is spread over frames.
    void register_scene_in_parts(const std::string& name, builder_in_parts build);
    bool has_scene(const std::string& name) const;

    // An unknown name logs an error and leaves the current scene.
    void open(const std::string& name);
    std::shared_ptr<const scene_loading> open_in_background(const std::string& name);

    scene* current() const { return current_.get(); }
    scene& kept() { return *kept_; }

    // A background opening takes at least this many frames to build its scene and as many to run the
    // creation hooks: each frame builds a further 1/slices of the builder's reported shares (at least
    // one part; a part runs whole) or runs the hooks of 1/slices of the objects. Counted, not timed,
    // so a scripted run reaches the scene on the same frame on every machine.
    std::size_t background_slices = 3;
    // ... but never fewer hooks than this a frame, so a small scene is ready at once.
    std::size_t background_min_objects = 300;
    // The frames a scene built in parts then waits for the pictures it shows; with none they are
    // decoded in the frame its creation ends, by the workers and this thread together. More frames let
    // the workers go further before this thread joins in, but they move every scripted timing of a
    // boot (a plain builder's scene always decodes them in the frame it is created).
    std::size_t background_picture_frames = 0;
    // Where a background scene's pictures are decoded; without it they are not waited for.
    void set_pictures(const resources* pictures) { pictures_ = pictures; }
    // Moves a root object of the current scene into the kept scene.
    void keep_across_scenes(game_object& root);

    // Called by the game loop between frames.
    void apply_pending();
    // Called by the game loop each frame: builds a background scene.
    void advance_background();
    void collect_destroyed();
    // Called by the game loop last in each frame: the scenes' extensions see the tree as it is drawn.
    void end_frame();
    // Called by the game loop each fixed step: the open scenes step their extensions.
    void fixed_step(float seconds);
    void shut_down();

  private:
    void replace_with(std::unique_ptr<scene> next);
    void drop_background();
    // Once its objects are created: the wait for its pictures, or ready at once.
    void begin_picture_wait(bool spread);
    void set_ready();

    std::map<std::string, builder_in_parts> builders_;
    // Only scenes built in parts are spread over frames; a plain builder's scene is ready the frame
    // it is built, as it always was, so its scripted timings stand.
    std::map<std::string, bool> spread_;
    std::unique_ptr<scene> kept_;
    std::unique_ptr<scene> current_;
    std::string pending_name_;
    std::string background_name_;
    std::unique_ptr<scene> background_;
    // Both point into the background scene: declared after it, so they go first.
    scene_build background_build_;
    std::optional<scene_awakening> background_awakening_;
    std::optional<picture_wait> background_pictures_;
    const resources* pictures_ = nullptr;
    bool background_built_ = false;
    std::shared_ptr<scene_loading> background_state_;
};

}  // namespace engine
