#pragma once
// The in-game keyboard's layouts: a lower-case and a capitals page for each interface language (by
// language_n, 0 to 5) and one page of digits and symbols. Each row is a UTF-8 string of its keys.
#include <array>
#include <string_view>

namespace keyboard_layouts {

struct language_layout {
    std::string_view short_name;  // the label of the switch key that leads to this layout
    std::array<std::string_view, 3> lower;
    std::array<std::string_view, 3> caps;
};

inline constexpr int layout_count = 6;
inline constexpr int korean = 2;
inline constexpr int turkish = 4;

extern const std::array<language_layout, layout_count> languages;
extern const std::array<std::string_view, 3> symbols;

}  // namespace keyboard_layouts
