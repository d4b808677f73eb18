/*
 * Turns the season's JSON text into two rows of checked cells. read_pass_season parses the text
 * and passes each row to read_row, which checks cells one by one and stops at the first problem.
 * Problems travel as strings, and an empty string means success. Both rows fill a local copy that
 * reaches `out` once both have passed, so a refusal leaves the caller's season as it was.
 */
#include "shop/pass_season.h"

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// The ceiling for plain amounts, itself allowed; chest kinds and hero ids have their own bounds.
constexpr int largest_amount = 1000000;

// Cells before a bad one are already written to `row` when this returns, so it needs a scratch
// row.
std::string read_row(const json& doc, const char* key, int hero_count,
                     std::array<pass_cell, pass_rules::cells>& row) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return std::string("no list \"") + key + "\"";
    // An exact match, 71 cells, keeps both the JSON list and the array in range in the loop below.
    if (it->size() != row.size())
        return std::string("\"") + key + "\" has " + std::to_string(it->size()) + " cells, not " +
               std::to_string(row.size());
    for (std::size_t level = 0; level < row.size(); ++level) {
        const json& cell = (*it)[level];
        const std::string where = std::string(key) + " level " + std::to_string(level);
        if (!cell.is_object()) return where + ": not an object";
        auto type = cell.find("reward_type");
        auto count = cell.find("reward_count");
        if (type == cell.end() || !type->is_string()) return where + ": no reward_type";
        if (count == cell.end() || !count->is_number_integer()) return where + ": no whole reward_count";
        const auto kind = type_reward_from_name(type->get<std::string>());
        // `pass` is a known kind but cannot be a reward on the track.
        if (!kind || *kind == Type_Reward::pass)
            return where + ": no reward of kind " + type->get<std::string>();
        const auto n = count->get<std::int64_t>();
        // Here the count is a chest kind, so 0 is valid, unlike for an amount.
        if (*kind == Type_Reward::chest && (n < 0 || n > 4))
            return where + ": no chest of kind " + std::to_string(n);
        if (*kind == Type_Reward::hero && (n < 0 || n >= hero_count))
            return where + ": no hero " + std::to_string(n);
        if (*kind != Type_Reward::chest && *kind != Type_Reward::hero && (n <= 0 || n > largest_amount))
            return where + ": amount " + std::to_string(n) + " is out of range";
        // The range checks above make this narrowing lossless for each kind.
        row[level] = {*kind, static_cast<int>(n)};
    }
    return {};
}

}  // namespace

std::string read_pass_season(std::string_view json_text, int hero_count, pass_season& out) {
    // The last argument turns exceptions off; malformed text yields a discarded value, tested
    // next.
    const json doc = json::parse(json_text.begin(), json_text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "not a JSON object";
    pass_season read;
    if (auto problem = read_row(doc, "free", hero_count, read.free); !problem.empty()) return problem;
    if (auto problem = read_row(doc, "paid", hero_count, read.paid); !problem.empty()) return problem;
    out = read;
    return {};
}
