#include "core/save.h"

#include <optional>

#include "core/event_manager.h"
#include "core/global_data.h"
#include "core/profile_document.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

constexpr const char* preference_key = "Save";
constexpr const char* file_name = "/Save.json";

std::string save_file_path() {
    return engine::runtime::current().data_dir() + file_name;
}

// Changes after which the profile is written at once.
template <typename F>
void for_each_save_occasion(F&& f) {
    f(Event_manager::new_color_name_event);
    f(Event_manager::close_addReward_event);
    f(Event_manager::chose_background_event);
    f(Event_manager::new_hero_power_event);
    f(Save::save_now_event);
}

}  // namespace

void Save::on_created() {
    for_each_save_occasion([this](auto& event) { event.template subscribe<&Save::Save_game>(this); });
}

// The holder lives until the process ends; letting go here keeps the bus sound if it ever does not.
void Save::on_destroyed() {
    for_each_save_occasion([this](auto& event) { event.template unsubscribe<&Save::Save_game>(this); });
}

void Save::on_application_pause(bool paused) {
    if (paused && GlobalData::start_game) Save_game();
}

void Save::on_application_quit() {
    Save_game();
}

void Save::Init() {
    Load_game();
}

void Save::Load_game() {
    engine::runtime& rt = engine::runtime::current();

    std::optional<Save_json> from_preferences;
    const std::string* preference_text = rt.preferences().find(preference_key);
    if (preference_text) {
        save_json = *preference_text;
        Save_json read;
        if (read_profile_document(save_json, read))
            from_preferences = std::move(read);
        else
            engine::log::info("Save: the preference entry \"Save\" is not a profile document; ignored");
    }

    std::optional<Save_json> from_file;
    const engine::file_read file = engine::read_whole_file(save_file_path());
    if (file.ok()) {
        if (preference_text && file.bytes == *preference_text) {
            // Both copies were written together (the usual case): the same text reads to the same
            // record, and of two equal records the preference copy wins, so one reading is enough.
            if (!from_preferences) engine::log::info("Error Load File");
        } else {
            Save_json read;
            if (read_profile_document(file.bytes, read))
                from_file = std::move(read);
            else
                engine::log::info("Error Load File");
        }
    } else if (file.state == engine::file_read::status::failed) {
        engine::log::info("Error Load File");
    }

    if (from_preferences && from_file) {
        const bool file_is_richer = from_preferences->booty_count < from_file->booty_count ||
                                    from_preferences->list_hero.size() < from_file->list_hero.size();
        save = std::move(file_is_richer ? *from_file : *from_preferences);
    } else if (from_file) {
        save = std::move(*from_file);
    } else if (from_preferences) {
        save = std::move(*from_preferences);
    }
    // Neither copy: the fresh record stays, and it is the new player's profile.
}

void Save::Save_game() {
    engine::runtime& rt = engine::runtime::current();
    if (unsaved_holdings) {
        Save_json with_holdings = save;
        unsaved_holdings(with_holdings);
        save_json = profile_document_text(with_holdings);
    } else {
        save_json = profile_document_text(save);
    }

    engine::preference_store& preferences = rt.preferences();
    preferences.set_string(preference_key, save_json);
    preferences.save();

    if (!engine::write_file_atomically(save_file_path(), save_json).empty())
        engine::log::info("Error Save File");
}
