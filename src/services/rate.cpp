#include "services/rate.h"

#include <string>

#include "core/event_manager.h"
#include "core/saturating.h"
#include "core/save.h"
#include "platform/engine/log.h"

void Rate::on_created() {
    listen_while_visible<&Rate::Review>(Event_manager::rate_event);
}

void Rate::on_start() {
    if (Save::save.rate || asked_this_run || waiting_) return;
    Event_manager::close_addReward_event.subscribe<&Rate::Check_Review>(this);
    waiting_ = true;
}

// A menu left for a mini-game before any reward panel closed must not leave its subscription behind:
// the next menu subscribes its own.
void Rate::on_destroyed() {
    stop_waiting();
}

// The back key puts the question away as its close button does; the menu under it does not go back.
bool Rate::on_back_key() {
    if (!rate_panel || !rate_panel->visible()) return false;
    Close_Rate_panel();
    return true;
}

void Rate::stop_waiting() {
    if (waiting_) Event_manager::close_addReward_event.unsubscribe<&Rate::Check_Review>(this);
    waiting_ = false;
}

void Rate::Check_Review() {
    const long long heroes = static_cast<long long>(Save::save.list_hero.size());
    if (static_cast<long long>(Save::save.check_rate) + 1 >= heroes) return;
    if (rate_panel) rate_panel->set_active(true);
    asked_this_run = true;
    stop_waiting();
}

void Rate::Rate_show() {
    Save::save.rate = true;
    Save::save_now_event.raise();  // a crash must not bring the question back
    Review();
    if (rate_panel) rate_panel->set_active(false);
}

void Rate::No_Rate() {
    saturating_add(Save::save.check_rate, later_heroes);
    Save::save_now_event.raise();
    if (rate_panel) rate_panel->set_active(false);
}

void Rate::Close_Rate_panel() {
    if (rate_panel) rate_panel->set_active(false);
}

void Rate::Review() {
    IReview();
}

// The two steps of the flow, each answered in a later frame; an error ends it with its log line.
void Rate::IReview() {
    platform::request_review_for<Rate>(
        *this, [](Rate& r, platform::review_error error, const platform::review_info& info) {
            r.review_requested(error, info);
        });
}

void Rate::review_requested(platform::review_error error, const platform::review_info& info) {
    if (error != platform::review_error::none) {
        engine::log::warning("Error Review " + std::string(platform::review_error_name(error)));
        return;
    }
    platform::launch_review_for<Rate>(
        *this, info, [](Rate& r, platform::review_error launch) { r.review_launched(launch); });
}

void Rate::review_launched(platform::review_error error) {
    if (error != platform::review_error::none)
        engine::log::warning("Error Review2 " + std::string(platform::review_error_name(error)));
}
