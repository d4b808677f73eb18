#pragma once
// Reads the localization table "Localization" into the engine once per process; the table is a
// packaged resource that never changes, so reading it again would only repeat every lookup.
namespace localization_table {

// Answers false, with one log line, when the table is missing or unreadable (texts then show keys).
bool Read();

// The names the table answers to for each language_n, 0 to 5.
inline constexpr const char* language_names[] = {"English",   "Russian", "Korean",
                                                 "Ukrainian", "Turkish", "Deutsch"};
inline constexpr int language_count = 6;

}  // namespace localization_table
