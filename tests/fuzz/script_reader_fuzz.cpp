// libFuzzer target: scripts and command lines come from outside the game. Any bytes read as script
// lines and as command-line words give words without blanks, a text-after-words that splits into the
// remaining words, numbers that are finite, and clock times that spell back exactly.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script_reading.h"
#include "platform/engine/wall_clock.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}

void read_line(const std::string& full_line) {
    const std::string line = app::without_comment(full_line);
    check(line.find('#') == std::string::npos);
    const auto words = app::split_words(line);
    for (const auto& w : words) check(!w.empty() && w.find_first_of(" \t\n\v\f\r") == std::string::npos);
    for (std::size_t k = 0; k <= words.size() + 1; ++k) {
        const std::string rest = app::after_words(line, k);
        check(rest.size() <= line.size() && line.compare(line.size() - rest.size(), rest.size(), rest) == 0);
        const auto rest_words = app::split_words(rest);
        const std::vector<std::string> expected(words.begin() + static_cast<std::ptrdiff_t>(std::min(k, words.size())),
                                                words.end());
        check(rest_words == expected);
    }
    for (const auto& w : words) {
        double seconds = 0;
        if (app::parse_seconds(w, seconds)) check(std::isfinite(seconds) && seconds >= 0);
        float number = 0;
        if (app::parse_number(w, number)) check(std::isfinite(number));
        if (const auto at = app::parse_utc_timestamp(w)) check(engine::iso8601_utc(*at) == w);
    }
    const app::options o = app::parse_options(words);
    check(o.error.empty() || !words.empty());
    check(o.width >= 90 && o.width <= 8192 && o.height >= 160 && o.height <= 8192);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) read_line(line);
    return 0;
}
