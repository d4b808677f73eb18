#pragma once
// The Game Loop and the Service Locator of the engine: one runtime owns time, randomness, the
// scheduler, the scenes, input and the platform services, and steps them frame by frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input/pointer_router.h"
#include "platform/engine/input_state.h"
#include "platform/engine/localization.h"
#include "platform/engine/preference_store.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/service_registry.h"
#include "platform/engine/settings.h"
#include "platform/engine/shown_pictures.h"
#include "platform/engine/wall_clock.h"

namespace engine {

class runtime {
  public:
    runtime();
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;
    ~runtime();

    static runtime& current();
    static bool has_current();

    game_time& time() { return time_; }
    random_source& random() { return random_; }
    class scheduler& scheduler() {
        return scheduler_;
    }
    scene_manager& scenes() { return scenes_; }
    input_state& input() { return input_; }
    // The single touch: the window's mouse and the script's pointer lines both press through it.
    input::pointer_router& pointer() { return pointer_; }
    wall_clock& clock() { return clock_; }
    class settings& settings() {
        return settings_;
    }
    class resources& resources() {
        return resources_;
    }
    class localization& localization() {
        return localization_;
    }
    device_flags& device() { return device_; }
    // The platform services (ads, and web requests, mail, analytics, notifications as they come),
    // pumped once a frame; they go before the scenes when the run ends.
    service_registry& services() { return services_; }
    // The sound output; null when silent (headless).
    audio_device* audio() { return audio_.get(); }
    void set_audio(std::unique_ptr<audio_device> device) { audio_ = std::move(device); }
    const std::string& data_dir() const { return data_dir_; }
    void set_data_dir(std::string dir) { data_dir_ = std::move(dir); }
    // The preference store, kept in the data dir (it follows set_data_dir).
    preference_store& preferences() {
        preferences_.set_directory(data_dir_);
        return preferences_;
    }

    // One frame of `real_dt` seconds: scene switch, fixed steps, the services' pump, the back key,
    // updates, timers, the pictures shown sent to be decoded, destruction.
    void frame(float real_dt);
    // Called once per fixed step, after the components' fixed_update and the scenes' physics worlds.
    std::vector<std::function<void(float)>> fixed_step_hooks;

    // Application lifecycle, as the device reports it.
    void application_pause(bool paused);
    void application_quit();
    bool quit_requested() const { return quit_requested_; }
    void request_quit() { quit_requested_ = true; }
    // Stops the run as failed: the program ends with this exit code (a damaged game table at start).
    void request_quit_with_error(int exit_code) {
        exit_code_ = exit_code;
        quit_requested_ = true;
    }
    int exit_code() const { return exit_code_; }

    // Visible components of the open scenes in tree order: the kept scene first.
    std::vector<component*> visible_components() const;
    std::vector<game_object*> open_roots() const;

    // Pointer events delivered to an object's components.
    void pointer_down(game_object& target);
    void pointer_up(game_object& target);
    void pointer_click(game_object& target);
    void pointer_exit(game_object& target);
    void pointer_drag(game_object& target, vec2 delta);

  private:
    void offer_back_key(const std::vector<component*>& components);
    // The pictures the frame's visible components draw, those not decoded yet, go to the workers.
    void decode_shown_pictures(const std::vector<component*>& components);

    game_time time_;
    random_source random_;
    class scheduler scheduler_;
    scene_manager scenes_;
    input_state input_;
    input::pointer_router pointer_{*this};
    wall_clock clock_;
    class settings settings_;
    class resources resources_;
    picture_collector shown_pictures_;  // kept, so a frame showing nothing new allocates nothing
    class localization localization_;
    device_flags device_;
    service_registry services_;
    std::unique_ptr<audio_device> audio_;
    std::string data_dir_ = ".";
    preference_store preferences_;
    int exit_code_ = 0;
    double fixed_accumulator_ = 0;
    bool quit_requested_ = false;
    runtime* previous_ = nullptr;
};

}  // namespace engine
