/*
 * Finds the language code by asking an installed source, or the locale variables when there is
 * none. An installed source's answer is final, even when empty.
 */
#include "platform/engine/system_language.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
system_language_source& current_source() {
    static system_language_source source;
    return source;
}

std::string from_locale_variables() {
    // The order the C library itself consults them in for messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides: with LC_ALL=C the result is empty whatever LANG
        // says.
        if (value && *value) return language_code_of_locale(value);
    }
    return {};
}
}  // namespace

void set_system_language_source(system_language_source source) {
    current_source() = std::move(source);
}

std::string system_language() {
    if (auto& source = current_source()) return source();
    return from_locale_variables();
}

std::string language_code_of_locale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot as "c" and gives nothing; so does a long name such as "english".
    if (code == "c" || code == "posix" || code.size() < 2 || code.size() > 3) return {};
    return code;
}

}  // namespace engine
