/*
 * Splits script lines into words and converts numeric words. split_words and after_words scan with
 * the same set of blanks, so the words of one and the remainder of the other line up. The number
 * parsers answer false for bad text instead of throwing.
 */
#include "app/script_reading.h"

#include <cmath>

namespace app {

namespace {
// Words and the text after them must agree on what separates words.
constexpr const char* blanks = " \t\n\v\f\r";
}  // namespace

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    for (std::size_t pos = line.find_first_not_of(blanks); pos != std::string::npos;
         pos = line.find_first_not_of(blanks, pos)) {
        // For the last word end may be npos: substr then takes the rest, and the next search from
        // npos ends the loop.
        const std::size_t end = line.find_first_of(blanks, pos);
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::string after_words(const std::string& line, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(blanks, pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(blanks, pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(blanks, pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
}

bool parse_seconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // "1.5s" uses 3 of its 4 characters and is refused; "inf" converts but is not finite. out
        // may have been written even when the answer is false.
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool parse_number(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

std::string without_comment(const std::string& line) { return line.substr(0, line.find('#')); }

}  // namespace app
