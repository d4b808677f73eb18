#pragma once
// An interface text. Bound to a localization key, it follows the language at once.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine::ui {

enum class text_align { left, center, right };

class text : public component {
  public:
    text() = default;
    explicit text(std::string initial) : value_(std::move(initial)) {}

    // Plain text: shown as given, unbound from any key.
    void set(std::string value);
    // Localized text: looked up now and again whenever the language changes.
    void set_key(std::string key);
    const std::string& key() const { return key_; }
    const std::string& value() const;

    color tint{1, 1, 1, 1};
    float size = 48;  // canvas units
    text_align align = text_align::center;
    bool wrap = true;
    bool bold = false;
    bool outline = false;

  private:
    std::string value_;
    std::string key_;
    mutable unsigned seen_version_ = 0;
};

}  // namespace engine::ui
