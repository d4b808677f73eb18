#include "menu/upper_case.h"

#include "menu/utf8_text.h"

namespace upper_case {

char32_t of(char32_t c, bool turkish) {
    if (turkish && c == U'i') return U'İ';
    if (turkish && c == U'ı') return U'I';
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ (ä ö ü ç), not ÷
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;             // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;             // ё є і ї and their kin
    if (c == 0x491) return 0x490;                              // ґ
    if (c == 0x11F || c == 0x15F) return c - 1;                // ğ ş
    return c;
}

std::string of_utf8(const std::string& text, bool turkish) {
    std::u32string wide = utf8_text::decode(text);
    for (char32_t& c : wide) c = of(c, turkish);
    return utf8_text::encode(wide);
}

}  // namespace upper_case
