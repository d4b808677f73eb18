#include "platform/engine/scene_manager.h"

#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"

namespace engine {

scene_manager::scene_manager() : kept_(std::make_unique<scene>("kept")) {
    kept_->go_live();
}

scene_manager::~scene_manager() {
    shut_down();
}

void scene_manager::register_scene(const std::string& name, builder build) {
    builders_[name] = std::move(build);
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
    background_name_ = name;
    background_.reset();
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
    if (background_name_.empty() || background_) return;
    background_ = std::make_unique<scene>(background_name_);
    lifecycle::guarded("building scene " + background_name_,
                       [&] { builders_[background_name_](*background_); });
    background_state_->progress_ = 0.9f;
}

void scene_manager::apply_pending() {
    if (!pending_name_.empty()) {
        const std::string name = std::move(pending_name_);
        pending_name_.clear();
        background_name_.clear();
        background_.reset();
        auto next = std::make_unique<scene>(name);
        lifecycle::guarded("building scene " + name, [&] { builders_[name](*next); });
        replace_with(std::move(next));
        return;
    }
    if (background_) {
        auto state = background_state_;
        background_name_.clear();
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

void scene_manager::fixed_step(float seconds) {
    kept_->fixed_step(seconds);
    if (current_) current_->fixed_step(seconds);
}

void scene_manager::shut_down() {
    background_.reset();
    if (current_) current_->shut_down();
    current_.reset();
    if (kept_) kept_->shut_down();
}

}  // namespace engine
