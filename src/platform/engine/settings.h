#pragma once
// Settings of the build: built-in defaults, then settings.json in the data dir, then environment
// variables ZELK_<NAME>. Secret values are never logged or printed in the clear.
#include <map>
#include <string>
#include <vector>

namespace engine {

class settings {
  public:
    void define(const std::string& name, const std::string& default_value, bool secret = false);

    // A JSON object of strings; a damaged file is logged and ignored.
    void load_file(const std::string& path);
    // ZELK_ followed by the name in capitals (privacy_policy_url -> ZELK_PRIVACY_POLICY_URL).
    void load_environment();
    void set(const std::string& name, const std::string& value, const std::string& source);

    std::string get(const std::string& name) const;
    // Where the value came from: "default", "settings.json", the environment variable's name, or
    // what set() was told.
    std::string source(const std::string& name) const;
    // An empty value turns its feature off; says so once in the log.
    bool feature_on(const std::string& name) const;

    // One line per setting, secrets masked.
    std::string describe() const;
    static std::string environment_name(const std::string& name);

  private:
    struct entry {
        std::string value;
        bool secret = false;
        std::string source = "default";
    };
    std::map<std::string, entry> entries_;
    std::vector<std::string> order_;
    mutable std::map<std::string, bool> reported_off_;
};

}  // namespace engine
