/*
 * Keeps either a plain string or a localization key, whose string is looked up when the value is
 * read and again once the table's version differs.
 */
#include "platform/engine/ui/text.h"

#include "platform/engine/runtime.h"

namespace engine::ui {

void text::set(std::string value) {
    key_.clear();
    value_ = std::move(value);
}

void text::set_key(std::string key) {
    key_ = std::move(key);
    seen_version_ = 0;
}

const std::string& text::value() const {
    // Without a runtime, the last string held is returned.
    if (!key_.empty() && runtime::has_current()) {
        auto& table = runtime::current().localization();
        if (seen_version_ != table.version()) {
            const_cast<text*>(this)->value_ = table.text(key_);
            seen_version_ = table.version();
        }
    }
    return value_;
}

}  // namespace engine::ui
