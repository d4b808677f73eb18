#pragma once
// Capitals for the letters of the keyboard's layouts (Latin, Cyrillic, Turkish, German); any other
// character stays as it is. Turkish has its own dotted and dotless i.
#include <string>

namespace upper_case {

char32_t of(char32_t c, bool turkish);
std::string of_utf8(const std::string& text, bool turkish);

}  // namespace upper_case
