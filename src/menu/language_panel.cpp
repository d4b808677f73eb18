/*
 * Applies the interface language at start and when one is picked. Init reads the table first; then
 * either the stored language goes through New_Language, or the panel stays locked with the first
 * button marked until New_Language unlocks it.
 */
#include "menu/language_panel.h"

#include "core/event_manager.h"
#include "core/save.h"
#include "menu/localization_table.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

void language_panel::Init() {
    localization_table::Read();
    if (Save::save.new_game) {
        New_Language(Save::save.language_n);
        return;
    }
    // This marks a button without storing or applying a language.
    Chose(0);
    if (close_b) close_b->set_active(false);
    if (button_close) button_close->interactable = false;
}

void language_panel::New_Language(int language_n) {
    // A damaged profile may carry any number; it must not pick a language that does not exist.
    if (language_n < 0 || language_n >= localization_table::language_count) {
        engine::log::info("Stored language " + std::to_string(language_n) + " is unknown; English is used");
        language_n = 0;
    }
    Save::save.language_n = language_n;
    Chose(language_n);
    // The range check above also guards this array index. Save and engine are both updated before
    // the event, so its listeners find the new language in place.
    engine::runtime::current().localization().set_language(localization_table::language_names[language_n]);
    if (close_b) close_b->set_active(true);
    if (button_close) button_close->interactable = true;
    Event_manager::new_language_event.raise();
}

void language_panel::Chose(int n) {
    for (auto* image : button_i)
        if (image) image->picture = normal_sprite;
    if (n >= 0 && n < static_cast<int>(button_i.size()) && button_i[static_cast<std::size_t>(n)])
        button_i[static_cast<std::size_t>(n)]->picture = chose_sprite;
}
