#pragma once
// The device's language, for the first run's default. A backend may install its own source (Android
// asks the system); the default reads the POSIX locale variables, as a desktop session sets them.
#include <functional>
#include <string>

namespace engine {

using system_language_source = std::function<std::string()>;

// Replaces where the language comes from; an empty source restores the locale variables.
void set_system_language_source(system_language_source source);

// The language as a lower-case ISO 639 code ("en", "ru", "de"), or empty when the device names none.
std::string system_language();

// "ru_RU.UTF-8" -> "ru", "de-AT" -> "de", "C" or "POSIX" -> "".
std::string language_code_of_locale(const std::string& locale);

}  // namespace engine
