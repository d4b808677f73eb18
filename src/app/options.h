#pragma once
// The command line of zelk.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool show_settings = false;
    std::string script;
    std::string data_dir;
    std::string asset_dir;
    std::optional<std::uint64_t> seed;
    std::optional<std::chrono::system_clock::time_point> clock;
    int width = 540;  // the window's size, and a headless screenshot's
    int height = 960;
    bool report_startup = false;  // print when the first frame and the menu's first frame were shown
    std::string error;            // non-empty: the command line was wrong
};

options parse_options(const std::vector<std::string>& args);
std::string usage_text();
// "2027-01-05T21:07:03Z" (UTC); nothing for any other text.
std::optional<std::chrono::system_clock::time_point> parse_utc_timestamp(const std::string& text);

}  // namespace app
