#pragma once
// A one-line text entry. The game's own keyboard edits it through these operations; a tap focuses it.
// It tells every change of its value, and the value once more when it loses the focus (editing ended).
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/signal.h"

namespace engine::ui {

class input_field : public component {
  public:
    std::string placeholder_key;  // shown, localized, while empty
    int character_limit = 0;      // in characters (UTF-8 code points); 0 is no limit
    bool interactable = true;
    signal<const std::string&> on_value_changed;
    signal<const std::string&> on_end_edit;

    const std::string& value() const { return value_; }
    void set_value(std::string v);
    void append(const std::string& utf8);  // refused past the limit
    void backspace();                      // removes the last character
    int length() const;                    // in characters

    bool focused() const { return focused_; }
    void focus(bool on);
    void on_pointer_click() override { focus(true); }

  private:
    std::string value_;
    bool focused_ = false;
};

// Characters (code points) in a UTF-8 text, and the byte where the last one starts.
int utf8_length(const std::string& s);
std::size_t utf8_last_start(const std::string& s);

}  // namespace engine::ui
