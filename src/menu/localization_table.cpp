#include "menu/localization_table.h"

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace localization_table {

bool Read() {
    auto& rt = engine::runtime::current();
    auto& table = rt.localization();
    if (table.loaded()) return true;
    // The table "Localization" ships in the assets' localization folder.
    const auto text = rt.resources().text("localization/Localization");
    if (!text || !table.load(*text)) {
        engine::log::error("Error Load Localization");
        return false;
    }
    // A German device asks for "German"; the table's column is "Deutsch".
    table.add_alias("German", "Deutsch");
    return true;
}

}  // namespace localization_table
