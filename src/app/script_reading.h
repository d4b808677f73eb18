#pragma once
// How a script line is read: words split on blanks (space, tab and the other ASCII white space), the text after the first words kept as typed,
// and numbers that must be whole words. The script runner and the subsystems' lines share these,
// so every line reads its numbers the same way.
#include <string>
#include <vector>

namespace app {

std::vector<std::string> split_words(const std::string& line);
// The line after its first `n` words, with the separating blanks removed; empty when it has no more.
std::string after_words(const std::string& line, std::size_t n);
// A finite number of seconds, zero or more, spelled by the whole word.
bool parse_seconds(const std::string& text, double& out);
// A finite number spelled by the whole word.
bool parse_number(const std::string& text, float& out);
// The line without what follows a '#'.
std::string without_comment(const std::string& line);

}  // namespace app
