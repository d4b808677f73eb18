/*
 * Turns JSON text into the two tables, checking only the shape of the data: a list under the right
 * key, rows that are objects, and fields of the right kind. Both readers go through rows_of first,
 * then fill a local table row by row and move it to the caller at the end. Value ranges and ids
 * are left to the table checks, so an empty list reads successfully here.
 */
#include "data/table_reader.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

std::string row_name(std::size_t row) {
    return "row " + std::to_string(row);
}

// Leaves out untouched on failure. A number written with a fraction, such as 1.0, is refused too,
// because the library stores it as floating point.
bool take_int(const json& row, const char* key, std::int32_t& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned 64-bit and negative ones as signed.
    // Comparing each in its own type keeps a huge value from wrapping into range: 2147483647
    // passes and 2147483648 does not.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool take_text(const json& row, const char* key, std::string& out) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The rows of the table's one list, or what is wrong with the document.
std::string rows_of(std::string_view text, const char* list_key, const json*& rows, json& doc) {
    // The last argument turns exceptions off, so malformed text gives a discarded value, tested on
    // the next line, instead of a throw.
    doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    auto it = doc.find(list_key);
    if (it == doc.end() || !it->is_array()) return std::string("no \"") + list_key + "\" list";
    // Points into doc, so the caller must keep doc alive and unchanged while it reads the rows.
    // That is why doc is the caller's variable and not a local here.
    rows = &*it;
    return {};
}

}  // namespace

std::string read_hero_table(std::string_view json_text, Hero_excel_list& out) {
    json doc;
    const json* rows = nullptr;
    if (std::string problem = rows_of(json_text, "Hero_list", rows, doc); !problem.empty()) return problem;
    Hero_excel_list read;
    read.Hero_list.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const json& row = (*rows)[i];
        if (!row.is_object()) return row_name(i) + ": not an object";
        Hero_excel h;
        // Pairs each JSON key with the address of its field in h, so one loop reads them all. A
        // new field needs an entry here, or it keeps its default without any error. Keys not
        // listed are ignored.
        const std::pair<const char*, std::int32_t*> fields[] = {
            {"id", &h.id},
            {"rarity", &h.rarity},
            {"class_n", &h.class_n},
            {"statistics_1", &h.statistics_1},
            {"statistics_2", &h.statistics_2},
            {"statistics_3", &h.statistics_3},
            {"statistics_4", &h.statistics_4},
            {"chest", &h.chest},
        };
        for (const auto& [key, field] : fields)
            if (!take_int(row, key, *field))
                return row_name(i) + ": \"" + key + "\" is missing or not a 32-bit integer";
        read.Hero_list.push_back(h);
    }
    // Reached only when every row was read; a failure at row 5 discards the five rows before it
    // along with the local table.
    out = std::move(read);
    return {};
}

std::string read_trophy_road_table(std::string_view json_text, Reward_Excel_List& out) {
    json doc;
    const json* rows = nullptr;
    if (std::string problem = rows_of(json_text, "reward_list", rows, doc); !problem.empty()) return problem;
    Reward_Excel_List read;
    read.reward_list.reserve(rows->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const json& row = (*rows)[i];
        if (!row.is_object()) return row_name(i) + ": not an object";
        Reward_Excel r;
        const std::pair<const char*, std::int32_t*> numbers[] = {
            {"id", &r.id},
            {"reward_count", &r.reward_count},
            {"booty_count", &r.booty_count},
            {"booty_count_prev", &r.booty_count_prev},
        };
        for (const auto& [key, field] : numbers)
            if (!take_int(row, key, *field))
                return row_name(i) + ": \"" + key + "\" is missing or not a 32-bit integer";
        if (!take_text(row, "reward_type", r.reward_type))
            return row_name(i) + ": \"reward_type\" is missing or not a text";
        if (!take_text(row, "reward_name", r.reward_name))
            return row_name(i) + ": \"reward_name\" is missing or not a text";
        // Moves the row's two strings into the list; r is built anew for the next row, so nothing
        // carries over.
        read.reward_list.push_back(std::move(r));
    }
    out = std::move(read);
    return {};
}
