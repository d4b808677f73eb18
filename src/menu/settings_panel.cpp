/*
 * Reads the localization table, then sets the language from the device's code.
 */
#include "menu/settings_panel.h"

#include "menu/localization_table.h"
#include "platform/engine/runtime.h"
#include "platform/engine/system_language.h"

void Settings_panel::on_created() {
    localization_table::Read();
    engine::runtime::current().localization().set_language(Device_language());
}

const char* Settings_panel::Device_language() {
    const std::string code = engine::system_language();
    // Only the exact code matches; a longer form such as "ru-RU" would give English.
    if (code == "ru") return "Russian";
    if (code == "de") return "German";
    return "English";
}
