#pragma once
// UTF-8 to code points and back, for the keyboard's composition and capitals.
#include <string>

namespace utf8_text {

// A broken sequence reads as U+FFFD, one per bad byte, so damaged text never stops the keyboard.
std::u32string decode(const std::string& utf8);
std::string encode(char32_t c);
std::string encode(const std::u32string& text);

}  // namespace utf8_text
