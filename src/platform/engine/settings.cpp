/*
 * Keeps named text settings, each with its current value and a note of what set it. define() has
 * to come first, because set() drops names it does not know and both loaders go through set(). The
 * last write wins, so the order of the load calls decides which source prevails. Reading an
 * unknown name gives an empty string.
 */
#include "platform/engine/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log.h"

namespace engine {

// Defining a name again resets its value and source but keeps its place in order_, so describe()
// lists it once.
void settings::define(const std::string& name, const std::string& default_value, bool secret) {
    if (!entries_.count(name)) order_.push_back(name);
    entries_[name] = entry{default_value, secret, "default"};
}

void settings::set(const std::string& name, const std::string& value, const std::string& source) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        log::warning("Unknown setting '" + name + "' from " + source + " ignored");
        return;
    }
    it->second.value = value;
    it->second.source = source;
}

void settings::load_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) return;  // no file: defaults stand
    // With exceptions turned off, malformed JSON comes back as a discarded value, tested below.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::warning("Settings file " + path + " is not a JSON object; ignored");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // Numbers and booleans are kept as their JSON text: 42 becomes "42", true becomes "true".
        if (value.is_string())
            set(key, value.get<std::string>(), "settings.json");
        else if (value.is_number() || value.is_boolean())
            set(key, value.dump(), "settings.json");
        else
            log::warning("Setting '" + key + "' in " + path + " is not a text; ignored");
    }
}

std::string settings::environment_name(const std::string& name) {
    std::string env = "ZELK_";
    for (char c : name) env += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

void settings::load_environment() {
    for (const auto& name : order_)
        if (const char* value = std::getenv(environment_name(name).c_str())) set(name, value, "environment");
}

std::string settings::get(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? std::string() : it->second.value;
}

std::string settings::source(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? std::string() : it->second.source;
}

bool settings::feature_on(const std::string& name) const {
    if (!get(name).empty()) return true;
    // operator[] starts a new name at false, so the message is logged once per name.
    if (!reported_off_[name]) {
        reported_off_[name] = true;
        log::info("Setting '" + name + "' is empty: that feature is off");
    }
    return false;
}

std::string settings::describe() const {
    std::ostringstream out;
    for (const auto& name : order_) {
        const entry& e = entries_.at(name);
        std::string shown = e.value;
        // The mask has a fixed length, so it does not reveal how long the secret is.
        if (e.secret) shown = e.value.empty() ? "(empty)" : "******";
        out << name << " = " << shown << "  [" << e.source << "]\n";
    }
    return out.str();
}

}  // namespace engine
