/*
 * Keeps string preferences in a sorted map in memory and stores them as one file of
 * length-prefixed entries. Lookups and changes go through ensure_loaded, which reads the file on
 * first use; changes stay in memory until save writes the whole map. save and encode lay out the
 * same bytes and decode reads them back, so a change of format has to reach all three.
 */
#include "platform/engine/preference_store.h"

#include <charconv>
#include <vector>

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

namespace engine {

namespace {

constexpr std::string_view header = "zelk-preferences 1\n";

// Reads a decimal length up to `end_char`; false when it is not one or runs past the bytes.
bool take_length(std::string_view& bytes, char end_char, std::size_t& out) {
    // The view moves past the number and its end character only on success.
    const auto end = bytes.find(end_char);
    if (end == std::string_view::npos || end == 0) return false;
    const char* first = bytes.data();
    const auto [last, ec] = std::from_chars(first, first + end, out);
    // "12x" parses as 12 but stops short of the end character, so it is refused; a number too
    // large for size_t sets ec.
    if (ec != std::errc() || last != first + end) return false;
    bytes.remove_prefix(end + 1);
    return true;
}

// A 5-byte key with a 2-byte value gives "5 2" and a newline. As the lengths are known, keys and
// values may themselves hold spaces or newlines.
std::string entry_head(std::size_t key_size, std::size_t value_size) {
    return std::to_string(key_size) + ' ' + std::to_string(value_size) + '\n';
}

}  // namespace

// Naming the same directory again keeps unsaved changes; a different one drops them, and the next
// access loads from there.
void preference_store::set_directory(const std::string& dir) {
    if (dir == dir_) return;
    dir_ = dir;
    loaded_ = false;
    values_.clear();
}

std::string preference_store::file_path() const {
    return (dir_.empty() ? std::string(".") : dir_) + "/" + file_name;
}

void preference_store::ensure_loaded() {
    if (loaded_) return;
    // Set before the read, so a missing or unreadable file is tried once and not on every lookup.
    loaded_ = true;
    values_.clear();
    const file_read file = read_whole_file(file_path());
    if (file.state == file_read::status::missing) return;
    if (!file.ok()) {
        log::info("Preferences: " + file.reason + "; starting empty");
        return;
    }
    if (!decode(file.bytes, values_)) {
        values_.clear();
        log::info("Preferences: " + file_path() + " is damaged; starting empty");
    }
}

bool preference_store::has_key(std::string_view key) {
    ensure_loaded();
    return values_.find(key) != values_.end();
}

// The pointer leads into the map: a later set_string on that key changes the string it points to,
// while deleting the key or changing the directory ends it.
const std::string* preference_store::find(std::string_view key) {
    ensure_loaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void preference_store::set_string(std::string_view key, std::string_view value) {
    ensure_loaded();
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), std::string()).first;
    it->second.assign(value.data(),
                      value.size());  // keeps the old capacity: saving often costs no allocation
}

void preference_store::delete_key(std::string_view key) {
    ensure_loaded();
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool preference_store::save() {
    ensure_loaded();
    // The values go to the file as they are, each behind its own small head: no copy of a value.
    std::vector<std::string> heads;
    // The pieces are views into these strings. Without the reserve, a growing vector would move
    // the short ones and leave earlier views dangling.
    heads.reserve(values_.size());
    std::vector<std::string_view> pieces;
    // One piece for the header and four per entry: two entries make 9.
    pieces.reserve(1 + values_.size() * 4);
    pieces.push_back(header);
    for (const auto& [key, value] : values_) {
        heads.push_back(entry_head(key.size(), value.size()));
        pieces.push_back(heads.back());
        pieces.push_back(key);
        pieces.push_back(value);
        pieces.push_back("\n");
    }
    const std::string problem = write_file_atomically(file_path(), pieces);
    if (!problem.empty()) {
        log::info("Preferences: " + problem);
        return false;
    }
    return true;
}

std::string preference_store::encode(const std::map<std::string, std::string, std::less<>>& values) {
    std::string out(header);
    for (const auto& [key, value] : values) {
        out += entry_head(key.size(), value.size());
        out += key;
        out += value;
        out += '\n';
    }
    return out;
}

// Entries collect in a local map that replaces the caller's only at the end, so a refused file
// leaves values untouched.
bool preference_store::decode(std::string_view bytes,
                              std::map<std::string, std::string, std::less<>>& values) {
    if (bytes.substr(0, header.size()) != header) return false;
    bytes.remove_prefix(header.size());
    std::map<std::string, std::string, std::less<>> read;
    while (!bytes.empty()) {
        std::size_t key_size = 0, value_size = 0;
        if (!take_length(bytes, ' ', key_size) || !take_length(bytes, '\n', value_size)) return false;
        // Subtracting in steps keeps the unsigned sizes from wrapping. With 10 bytes left, a key
        // of 4 and a value of 5 leave 1 for the closing newline; a value of 6 leaves none and is
        // refused.
        if (key_size > bytes.size() || value_size > bytes.size() - key_size ||
            bytes.size() - key_size - value_size < 1)
            return false;
        std::string key(bytes.substr(0, key_size));
        std::string value(bytes.substr(key_size, value_size));
        if (bytes[key_size + value_size] != '\n') return false;
        bytes.remove_prefix(key_size + value_size + 1);
        // If a key occurs twice in the file, the later value wins.
        read[std::move(key)] = std::move(value);
    }
    values = std::move(read);
    return true;
}

}  // namespace engine
