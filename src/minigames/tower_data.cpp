/*
 * Turns JSON text into a tower_level, checking each value's presence and type before storing it.
 * The checks run in order and the first failure returns with problem set and level empty. The
 * result's level is filled only at the very end, so a caller never receives half a tower.
 */
#include "minigames/tower_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "minigames/game_2.h"

namespace {
using json = nlohmann::json;

bool number(const json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}
}  // namespace

tower_load read_tower(std::string_view text) {
    tower_load out;
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.problem = "not a JSON object";
        return out;
    }
    tower_level level;
    if (!doc.contains("row_height") || !number(doc["row_height"]) || doc["row_height"].get<double>() <= 0) {
        out.problem = "row_height is missing or not a positive number";
        return out;
    }
    level.row_height = doc["row_height"].get<float>();
    // Only its type can be checked here; its range depends on the number of rows and is tested
    // after they are read.
    if (!doc.contains("finish_height") || !number(doc["finish_height"])) {
        out.problem = "finish_height is missing";
        return out;
    }
    level.finish_height = doc["finish_height"].get<float>();
    if (!doc.contains("rows") || !doc["rows"].is_array() || doc["rows"].size() < 2) {
        out.problem = "rows are missing (two at least)";
        return out;
    }
    for (std::size_t i = 0; i < doc["rows"].size(); ++i) {
        const json& r = doc["rows"][i];
        if (!r.is_number_integer() || r.get<int>() < 0 || r.get<int>() > 2) {
            out.problem = "row " + std::to_string(i) + " is not a residue 0 to 2";
            return out;
        }
        // A hop reaches the columns one either side: a row repeating the last would be out of reach.
        if (!level.rows.empty() && r.get<int>() == level.rows.back()) {
            out.problem = "row " + std::to_string(i) + " cannot be reached from the row below";
            return out;
        }
        level.rows.push_back(r.get<int>());
    }
    // The bottom row stands at height 0, so ten rows 2.5 apart put the top one at 22.5, and the
    // finish must lie above that but no higher than 25.
    const float top = level.row_height * static_cast<float>(level.rows.size() - 1);
    if (level.finish_height <= top || level.finish_height > top + level.row_height) {
        out.problem = "the finish is not just above the last row";
        return out;
    }
    if (!doc.contains("start_pos") || !doc["start_pos"].is_array() || doc["start_pos"].size() != 5) {
        out.problem = "start_pos needs five points";
        return out;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const json& p = doc["start_pos"][i];
        if (!p.is_array() || p.size() != 2 || !number(p[0]) || !number(p[1])) {
            out.problem = "start_pos " + std::to_string(i) + " is not a point";
            return out;
        }
        const engine::vec2 at{p[0].get<float>(), p[1].get<float>()};
        // x is measured from the middle of the piece, hence half its width either way; y runs from
        // the first row up to the height of the second.
        if (std::abs(at.x) > Game_2::piece_width / 2 || at.y < 0 || at.y > level.row_height) {
            out.problem = "start_pos " + std::to_string(i) + " is off the field";
            return out;
        }
        level.start_pos[i] = at;
    }
    out.level = level;
    return out;
}
