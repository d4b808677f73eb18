/*
 * Edits a UTF-8 value by whole code points; edits go through set_value(), which emits only on a
 * real change.
 */
#include "platform/engine/ui/input_field.h"

namespace engine::ui {

int utf8_length(const std::string& s) {
    int n = 0;
    // Continuation bytes look like 10xxxxxx; counting the others counts characters.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::size_t utf8_last_start(const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? i - 1 : 0;
}

int input_field::length() const {
    return utf8_length(value_);
}

void input_field::set_value(std::string v) {
    if (v == value_) return;
    value_ = std::move(v);
    on_value_changed.emit(value_);
}

void input_field::focus(bool on) {
    const bool was = focused_;
    focused_ = on && interactable;
    // Only losing the focus emits, so unfocusing twice ends the edit once.
    if (was && !focused_) on_end_edit.emit(value_);
}

void input_field::append(const std::string& utf8) {
    // Text that would pass the limit is refused whole, not cut.
    if (character_limit > 0 && length() + utf8_length(utf8) > character_limit) return;
    set_value(value_ + utf8);
}

void input_field::backspace() {
    if (value_.empty()) return;
    set_value(value_.substr(0, utf8_last_start(value_)));
}

}  // namespace engine::ui
