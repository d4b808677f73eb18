#pragma once
// The device's preference store: persistent text values by key, kept in one file of the data dir
// ("preferences.dat") and written to disk only when asked, atomically. The file is read on first use.
//
// The file frames every value by its length, so a value (a whole JSON document) is stored byte for
// byte without escaping:
//   zelk-preferences 1\n
//   <key length> <value length>\n<key><value>\n     (once per entry)
// A file that does not follow this is damaged: it is logged and the store starts empty.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class preference_store {
  public:
    static constexpr const char* file_name = "preferences.dat";

    // The store lives in `dir`; moving it to another directory forgets what was read.
    void set_directory(const std::string& dir);
    std::string file_path() const;

    bool has_key(std::string_view key);
    // The value, or null when the key is absent. Valid until the key is next changed.
    const std::string* find(std::string_view key);
    void set_string(std::string_view key, std::string_view value);
    void delete_key(std::string_view key);

    // Writes every value to disk now. False (and one log line) when the file could not be written;
    // the values stay in memory either way.
    bool save();

    // The file's bytes for these values, and back; decode answers false for a damaged file.
    static std::string encode(const std::map<std::string, std::string, std::less<>>& values);
    static bool decode(std::string_view bytes, std::map<std::string, std::string, std::less<>>& values);

  private:
    void ensure_loaded();

    std::string dir_;
    bool loaded_ = false;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
