#pragma once
// What may stand in a mail's header: one plain address, a one-line text. A text with a line break or
// another control character could forge headers, so it is refused wherever a header is written.
#include <string>

namespace platform {

// True when `text` holds no control character (a tab aside).
inline bool is_one_line(const std::string& text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
    }
    return true;
}

// One plain address (local@domain.tld) of printable ASCII, without spaces, brackets, quotes, commas or
// semicolons: never a list, a display name or a second header.
inline bool is_plain_mail_address(const std::string& address) {
    if (address.empty() || address.size() > 254) return false;
    const std::size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = address.substr(at + 1);
    if (domain.find('.') == std::string::npos || domain.front() == '.' || domain.back() == '.') return false;
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;
        for (const char bad : std::string("<>,;\"()\\[]:"))
            if (ch == bad) return false;
    }
    return true;
}

}  // namespace platform
