// libFuzzer target: the localization table takes any CSV text without a crash; a table it accepts
// answers every key in every language, and an unknown key or language falls back without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::localization table;
    if (!table.load(std::string(reinterpret_cast<const char*>(data), size))) {
        if (table.loaded()) std::abort();  // a refused table keeps nothing
        return 0;
    }
    table.add_alias("German", "Deutsch");
    const auto keys = table.keys();
    for (const std::string& language : table.languages()) {
        table.set_language(language);
        for (const std::string& key : keys) {
            if (!table.has_key(key)) std::abort();
            (void)table.text(key);
            (void)table.cell(key, language);
        }
    }
    table.set_language("no such language");
    (void)table.text("no such key");
    return 0;
}
