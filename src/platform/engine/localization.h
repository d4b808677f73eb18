#pragma once
// The localization table: a key column, then one column per language name. Texts are answered in
// the current language; a missing language or an empty cell falls back to "English".
#include <map>
#include <string>
#include <vector>

namespace engine {

class localization {
  public:
    // Parses the CSV text; answers false (and keeps nothing) when it is not a table.
    bool load(const std::string& csv_text);
    bool loaded() const { return !keys_.empty(); }

    // Any name; one the table does not have makes every lookup fall back to "English".
    void set_language(const std::string& name);
    const std::string& language() const { return language_; }
    // Also reachable by alias ("German" is the "Deutsch" column).
    void add_alias(const std::string& alias, const std::string& column);

    // The text of a key; the key itself when the table has no such key.
    std::string text(const std::string& key) const;
    bool has_key(const std::string& key) const { return keys_.count(key) > 0; }
    const std::vector<std::string>& languages() const { return columns_; }
    std::vector<std::string> keys() const;
    std::string cell(const std::string& key, const std::string& language) const;

    // Grows each time the language changes, so bound texts know to look again.
    unsigned version() const { return version_; }

    static std::vector<std::vector<std::string>> parse_csv(const std::string& text);

  private:
    int column_of(const std::string& name) const;
    std::vector<std::string> columns_;
    std::map<std::string, std::vector<std::string>> keys_;
    std::map<std::string, std::string> aliases_;
    std::string language_ = "English";
    unsigned version_ = 1;
};

}  // namespace engine
