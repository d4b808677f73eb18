/*
 * Converts text between UTF-8 bytes and code points. decode walks the bytes once, taking the
 * sequence length from each lead byte and checking the bytes that follow, and puts a replacement
 * character where a sequence does not hold. The string form of encode joins what the
 * single-character form gives for each code point.
 */
#include "menu/utf8_text.h"

namespace utf8_text {

std::u32string decode(const std::string& utf8) {
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // A sequence cut off by the end of the text counts as broken, so the loop below never
        // reads past the last byte.
        bool broken = extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size();
        char32_t c = 0;
        if (!broken) {
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
            // following bytes. For D1 91 that gives 0x11, then 0x11 << 6 | 0x11 = 0x451.
            c = extra == 0 ? lead : lead & (0x3Fu >> extra);
            for (int k = 1; k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80) broken = true;
                c = (c << 6) | (next & 0x3Fu);
            }
        }
        if (broken) {
            out += U'\uFFFD';
            // Only one byte is skipped, so a good character right after the bad byte is still
            // read.
            ++i;
        } else {
            out += c;
            i += static_cast<std::size_t>(extra) + 1;
        }
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += encode(c);
    return out;
}

}  // namespace utf8_text
