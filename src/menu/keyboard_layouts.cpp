#include "menu/keyboard_layouts.h"

namespace keyboard_layouts {

// The national layouts players know: QWERTY, ЙЦУКЕН, the Korean two-set (shift gives the tense
// consonants and ㅒ ㅖ), the Ukrainian ЙЦУКЕН with і ї є ґ, Turkish Q with ğ ü ş ı ö ç, German QWERTZ.
const std::array<language_layout, layout_count> languages = {{
    {"ENG", {"qwertyuiop", "asdfghjkl", "zxcvbnm"}, {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}},
    {"RU", {"йцукенгшщзхъ", "фывапролджэ", "ячсмитьбюё"}, {"ЙЦУКЕНГШЩЗХЪ", "ФЫВАПРОЛДЖЭ", "ЯЧСМИТЬБЮЁ"}},
    {"KOR",
     {"ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ", "ㅁㄴㅇㄹㅎㅗㅓㅏㅣ", "ㅋㅌㅊㅍㅠㅜㅡ"},
     {"ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ", "ㅁㄴㅇㄹㅎㅗㅓㅏㅣ", "ㅋㅌㅊㅍㅠㅜㅡ"}},
    {"UK", {"йцукенгшщзхї", "фівапролджє", "ґячсмитьбю"}, {"ЙЦУКЕНГШЩЗХЇ", "ФІВАПРОЛДЖЄ", "ҐЯЧСМИТЬБЮ"}},
    {"TUR", {"qwertyuıopğü", "asdfghjklşi", "zxcvbnmöç"}, {"QWERTYUIOPĞÜ", "ASDFGHJKLŞİ", "ZXCVBNMÖÇ"}},
    {"DEU", {"qwertzuiopü", "asdfghjklöä", "yxcvbnmß"}, {"QWERTZUIOPÜ", "ASDFGHJKLÖÄ", "YXCVBNMß"}},
}};

// No "/" or "#": script lines name keys by their text, and those two mean a path and a comment there.
const std::array<std::string_view, 3> symbols = {"1234567890", "-_.,!?@*()", "'’+=:;&%~"};

}  // namespace keyboard_layouts
