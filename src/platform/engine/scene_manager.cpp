#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/shown_pictures.h"

namespace engine {

scene_manager::scene_manager() : kept_(std::make_unique<scene>("kept")) {
    kept_->go_live();
}

scene_manager::~scene_manager() {
    shut_down();
}

namespace {
// A plain builder is a build of one part.
scene_build whole(scene_manager::builder build, scene& target) {
    build(target);
    co_return;
}

void build_all(scene_build& build) {
    while (build.step()) {
    }
}

// Of the progress before "ready" (0.9), the building takes this share and the creation hooks the rest;
// the few frames waiting for the pictures stand at 0.9, as a loaded scene waits to be shown.
constexpr float building_share = 0.45f;
constexpr float ready = 0.9f;
}  // namespace

void scene_manager::register_scene(const std::string& name, builder build) {
    builders_[name] = [build = std::move(build)](scene& target) { return whole(build, target); };
    spread_[name] = false;
}

void scene_manager::register_scene_in_parts(const std::string& name, builder_in_parts build) {
    builders_[name] = std::move(build);
    spread_[name] = true;
}

bool scene_manager::has_scene(const std::string& name) const {
    return builders_.count(name) > 0;
}

void scene_manager::open(const std::string& name) {
    if (!has_scene(name)) {
        log::error("Scene '" + name + "' does not exist; staying in the current scene");
        return;
    }
    pending_name_ = name;
}

std::shared_ptr<const scene_loading> scene_manager::open_in_background(const std::string& name) {
    auto state = std::make_shared<scene_loading>();
    if (!has_scene(name)) {
        log::error("Scene '" + name + "' does not exist; staying in the current scene");
        return state;
    }
    drop_background();
    background_name_ = name;
    background_state_ = state;
    return state;
}

void scene_manager::keep_across_scenes(game_object& root) {
    if (root.owner() == kept_.get() || root.parent()) return;
    root.owner()->note_change();
    auto owned = root.release_from_parent();
    owned->set_scene_recursive(kept_.get());
    kept_->roots_.push_back(std::move(owned));
    kept_->note_change();
}

void scene_manager::advance_background() {
    if (background_name_.empty() || background_built_) return;
    if (background_pictures_) {
        if (background_pictures_->step()) set_ready();
        return;
    }
    if (!background_) {
        background_ = std::make_unique<scene>(background_name_);
        background_build_ = builders_[background_name_](*background_);
    }
    const bool spread = spread_[background_name_];
    const std::size_t slices_now = spread ? std::max<std::size_t>(1, background_slices) : 1;
    const float slices = static_cast<float>(slices_now);
    if (!background_awakening_) {
        lifecycle::guarded("building scene " + background_name_, [&] {
            const float until = background_build_.done() + 1.0f / slices;
            while (background_build_.step() && background_build_.done() < until) {
            }
        });
        if (!background_build_.finished()) {
            background_state_->progress_ = building_share * background_build_.done();
            return;
        }
        background_build_ = {};
        // Its objects are created as in a live scene (an object set active in a hook shows at once).
        background_->live_ = true;
        background_awakening_.emplace(*background_);
    }
    const std::size_t slice = (background_awakening_->total() + slices_now - 1) / slices_now;
    const std::size_t per_frame = spread ? std::max<std::size_t>({1, slice, background_min_objects})
                                         : background_awakening_->total() + 1;
    for (std::size_t n = 0; n < per_frame; ++n) {
        if (background_awakening_->step()) continue;
        background_awakening_.reset();
        begin_picture_wait(spread);
        return;
    }
    // Past the slice by one: the last object may just have been created, and the scene is then
    // ready now rather than one frame later.
    if (!background_awakening_->step()) {
        background_awakening_.reset();
        begin_picture_wait(spread);
        return;
    }
    background_state_->progress_ = building_share + (ready - building_share) * background_awakening_->done();
}

void scene_manager::begin_picture_wait(bool spread) {
    picture_collector shown;
    if (pictures_) collect_shown_pictures(*background_, shown);
    // Counted by what it shows, not by what is decoded yet, which depends on how far the workers got.
    if (shown.shown() == 0) {
        set_ready();
        return;
    }
    background_state_->progress_ = ready;
    const std::size_t frames = spread ? background_picture_frames : 0;
    background_pictures_.emplace(std::move(shown.undecoded()), std::max<std::size_t>(1, frames), *pictures_);
    // Without frames of its own the wait is done here, and the scene is ready when it would have been.
    if (frames == 0) advance_background();
}

void scene_manager::set_ready() {
    background_pictures_.reset();
    background_built_ = true;
    background_state_->progress_ = ready;
}

void scene_manager::drop_background() {
    background_pictures_.reset();
    background_awakening_.reset();
    background_build_ = {};
    // Its objects may have been created already: they get their destroy hooks like any scene's.
    if (background_ && background_->live()) background_->shut_down();
    background_.reset();
    background_built_ = false;
    background_name_.clear();
}

void scene_manager::apply_pending() {
    if (!pending_name_.empty()) {
        const std::string name = std::move(pending_name_);
        pending_name_.clear();
        drop_background();
        auto next = std::make_unique<scene>(name);
        scene_build build = builders_[name](*next);
        lifecycle::guarded("building scene " + name, [&] { build_all(build); });
        replace_with(std::move(next));
        return;
    }
    if (background_built_) {
        auto state = background_state_;
        background_name_.clear();
        background_built_ = false;
        replace_with(std::move(background_));
        state->progress_ = 1;
        state->done_ = true;
    }
}

void scene_manager::replace_with(std::unique_ptr<scene> next) {
    if (current_) current_->shut_down();
    current_ = std::move(next);
    current_->go_live();
    log::info("Scene '" + current_->name() + "' opened");
}

void scene_manager::collect_destroyed() {
    kept_->collect_destroyed();
    if (current_) current_->collect_destroyed();
}

void scene_manager::end_frame() {
    kept_->end_frame();
    if (current_) current_->end_frame();
    if (background_) background_->end_frame();
}

void scene_manager::fixed_step(float seconds) {
    kept_->fixed_step(seconds);
    if (current_) current_->fixed_step(seconds);
}

void scene_manager::shut_down() {
    drop_background();
    if (current_) current_->shut_down();
    current_.reset();
    if (kept_) kept_->shut_down();
}

}  // namespace engine
