/*
 * Reads a CSV table of texts and answers lookups by key and language. load parses the rows, takes
 * the language names from the first one and files the others by key. text then asks cell for the
 * current language and for English, and cell finds the column through column_of, which resolves
 * aliases. Each key's list of texts is as long as columns_, which is what lets one column index
 * serve every key.
 */
#include "platform/engine/localization.h"

namespace engine {

std::vector<std::vector<std::string>> localization::parse_csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, field_started = false;
    std::size_t i = 0;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) i = 3;  // a byte-order mark is not part of the first key
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one: "a""b" reads as a"b. This test must
            // come before the one for a closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at the field's start; later on it is ordinary text, so
        // 5"x stays 5"x.
        if (c == '"' && !field_started) {
            quoted = field_started = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            field_started = false;
        } else if (c == '\n' || c == '\r') {
            // Takes CR LF as one line end; otherwise the LF would end a second, empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.push_back(std::move(field));
            field.clear();
            field_started = false;
            if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
            field_started = true;
        }
    }
    // The last row may lack a line end. field_started also catches a final field that is quoted
    // but empty.
    if (field_started || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool localization::load(const std::string& csv_text) {
    auto rows = parse_csv(csv_text);
    // Returns before any member changes, so a failed load leaves an earlier table in place.
    if (rows.size() < 2 || rows[0].size() < 2) return false;
    columns_.assign(rows[0].begin() + 1, rows[0].end());
    keys_.clear();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& cells = rows[r];
        if (cells.empty() || cells[0].empty()) continue;
        std::vector<std::string> texts(cells.begin() + 1, cells.end());
        // Pads short rows with empty texts and cuts long ones to the number of languages; cell
        // indexes without a bounds check and relies on this.
        texts.resize(columns_.size());
        // When a key occurs twice, the later row wins.
        keys_[cells[0]] = std::move(texts);
    }
    ++version_;
    return true;
}

void localization::set_language(const std::string& name) {
    if (name == language_) return;
    language_ = name;
    ++version_;
}

void localization::add_alias(const std::string& alias, const std::string& column) {
    aliases_[alias] = column;
}

// An alias goes before a column of the same name and is followed one step only. Gives -1 when no
// column matches.
int localization::column_of(const std::string& name) const {
    auto alias = aliases_.find(name);
    const std::string& wanted = alias == aliases_.end() ? name : alias->second;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == wanted) return static_cast<int>(i);
    return -1;
}

std::string localization::cell(const std::string& key, const std::string& language) const {
    auto it = keys_.find(key);
    const int col = column_of(language);
    if (it == keys_.end() || col < 0) return {};
    return it->second[static_cast<std::size_t>(col)];
}

std::string localization::text(const std::string& key) const {
    auto it = keys_.find(key);
    if (it == keys_.end()) return key;
    std::string here = cell(key, language_);
    if (!here.empty()) return here;
    std::string english = cell(key, "English");
    return english.empty() ? key : english;
}

std::vector<std::string> localization::keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : keys_) out.push_back(k);
    return out;
}

}  // namespace engine
