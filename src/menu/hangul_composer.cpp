/*
 * Composes jamo typed one by one into Hangul syllables and splits characters back into keys. The
 * function compose holds no state: from the last character and a new jamo it works out the
 * replacement, using the index lists and the two pair tables, and answers empty when they do not
 * combine. The class composer adds the state: type passes its open character to compose, checks
 * the result against the room left and keeps the last character for the next call. The pair tables
 * are read forwards by join and backwards by split.
 */
#include "menu/hangul_composer.h"

#include <array>

namespace hangul {

namespace {
constexpr char32_t syllable_base = 0xAC00;
constexpr int vowel_count = 21;
constexpr int final_count = 28;
constexpr char32_t syllable_last = syllable_base + 19 * vowel_count * final_count - 1;  // U+D7A3

// The compatibility consonants in the order of the initial index (19) and the final index (28, 0 none).
constexpr std::array<char32_t, 19> initials = {U'ㄱ', U'ㄲ', U'ㄴ', U'ㄷ', U'ㄸ', U'ㄹ', U'ㅁ',
                                               U'ㅂ', U'ㅃ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅉ',
                                               U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ'};
// The position in this list is the final index itself, so entries must not be reordered; the 0 in
// front stands for a syllable without a final.
constexpr std::array<char32_t, 28> finals = {
    0,     U'ㄱ', U'ㄲ', U'ㄳ', U'ㄴ', U'ㄵ', U'ㄶ', U'ㄷ', U'ㄹ', U'ㄺ', U'ㄻ', U'ㄼ', U'ㄽ', U'ㄾ',
    U'ㄿ', U'ㅀ', U'ㅁ', U'ㅂ', U'ㅄ', U'ㅅ', U'ㅆ', U'ㅇ', U'ㅈ', U'ㅊ', U'ㅋ', U'ㅌ', U'ㅍ', U'ㅎ'};
// The vowels U+314F..U+3163 are already in the order of the vowel index.
constexpr char32_t first_vowel = U'ㅏ';
constexpr char32_t last_vowel = U'ㅣ';

// Each joined form occurs once in its table, so split can undo join without ambiguity.
struct pair_rule {
    char32_t first, second, joined;
};
constexpr std::array<pair_rule, 7> compound_vowels = {{{U'ㅗ', U'ㅏ', U'ㅘ'},
                                                       {U'ㅗ', U'ㅐ', U'ㅙ'},
                                                       {U'ㅗ', U'ㅣ', U'ㅚ'},
                                                       {U'ㅜ', U'ㅓ', U'ㅝ'},
                                                       {U'ㅜ', U'ㅔ', U'ㅞ'},
                                                       {U'ㅜ', U'ㅣ', U'ㅟ'},
                                                       {U'ㅡ', U'ㅣ', U'ㅢ'}}};
constexpr std::array<pair_rule, 11> compound_finals = {{{U'ㄱ', U'ㅅ', U'ㄳ'},
                                                        {U'ㄴ', U'ㅈ', U'ㄵ'},
                                                        {U'ㄴ', U'ㅎ', U'ㄶ'},
                                                        {U'ㄹ', U'ㄱ', U'ㄺ'},
                                                        {U'ㄹ', U'ㅁ', U'ㄻ'},
                                                        {U'ㄹ', U'ㅂ', U'ㄼ'},
                                                        {U'ㄹ', U'ㅅ', U'ㄽ'},
                                                        {U'ㄹ', U'ㅌ', U'ㄾ'},
                                                        {U'ㄹ', U'ㅍ', U'ㄿ'},
                                                        {U'ㄹ', U'ㅎ', U'ㅀ'},
                                                        {U'ㅂ', U'ㅅ', U'ㅄ'}}};

template <std::size_t N>
char32_t join(const std::array<pair_rule, N>& rules, char32_t a, char32_t b) {
    for (const auto& r : rules)
        if (r.first == a && r.second == b) return r.joined;
    return 0;
}
template <std::size_t N>
const pair_rule* split(const std::array<pair_rule, N>& rules, char32_t joined) {
    for (const auto& r : rules)
        if (r.joined == joined) return &r;
    return nullptr;
}
template <std::size_t N>
int index_of(const std::array<char32_t, N>& list, char32_t c) {
    // Zero is refused so that the placeholder at the head of the finals never counts as a match.
    for (std::size_t i = 0; i < N; ++i)
        if (c != 0 && list[i] == c) return static_cast<int>(i);
    return -1;
}

bool is_vowel(char32_t c) {
    return c >= first_vowel && c <= last_vowel;
}
bool is_consonant(char32_t c) {
    // The range also holds compounds such as ㄳ, which can end a syllable but not begin one.
    return c >= U'ㄱ' && c <= U'ㅎ';
}
int vowel_index(char32_t c) {
    return static_cast<int>(c - first_vowel);
}

// Example: 한 has initial 18, vowel 0 and final 4, so (18 * 21 + 0) * 28 + 4 = 10588, which added
// to U+AC00 gives U+D55C.
char32_t make(int initial, int vowel, int final_index) {
    return syllable_base + static_cast<char32_t>((initial * vowel_count + vowel) * final_count + final_index);
}
struct parts {
    int initial, vowel, final_index;
};
// Undoes make: offset 10588 gives 10588 / 588 = 18, then 378 % 21 = 0 and 10588 % 28 = 4. The
// character must be a syllable.
parts parts_of(char32_t s) {
    const int offset = static_cast<int>(s - syllable_base);
    return {offset / (vowel_count * final_count), (offset / final_count) % vowel_count, offset % final_count};
}
}  // namespace

bool is_jamo(char32_t c) {
    return is_consonant(c) || is_vowel(c);
}
bool is_syllable(char32_t c) {
    return c >= syllable_base && c <= syllable_last;
}

std::u32string compose(char32_t last, char32_t jamo) {
    if (is_consonant(jamo)) {
        if (is_syllable(last)) {
            const parts p = parts_of(last);
            if (p.final_index == 0) {
                const int f = index_of(finals, jamo);  // ㄸ ㅃ ㅉ never end a syllable
                if (f > 0) return {make(p.initial, p.vowel, f)};
                return {};
            }
            // A filled final can still grow into a compound: 각 and ㅅ give 갃. With no rule, as for
            // 각 and ㄱ, the answer is empty and the consonant stands apart.
            if (char32_t joined =
                    join(compound_finals, finals[static_cast<std::size_t>(p.final_index)], jamo))
                return {make(p.initial, p.vowel, index_of(finals, joined))};
            return {};
        }
        if (is_consonant(last)) {
            if (char32_t joined = join(compound_finals, last, jamo)) return {joined};
        }
        return {};
    }
    if (!is_vowel(jamo)) return {};

    if (is_consonant(last)) {
        // Compounds such as ㄳ are missing from the initials and fall through to the split below: ㄳ
        // and ㅏ give ㄱ and 사.
        if (const int l = index_of(initials, last); l >= 0) return {make(l, vowel_index(jamo), 0)};
        // A lone compound consonant gives its second half to the new syllable.
        if (const pair_rule* r = split(compound_finals, last))
            return {r->first, make(index_of(initials, r->second), vowel_index(jamo), 0)};
        return {};
    }
    if (is_syllable(last)) {
        const parts p = parts_of(last);
        if (p.final_index == 0) {
            // The syllable stores a vowel index, while the pair table works on jamo, so it is
            // converted first: 고 and ㅏ look up ㅗ with ㅏ and become 과.
            const char32_t vowel = first_vowel + static_cast<char32_t>(p.vowel);
            if (char32_t joined = join(compound_vowels, vowel, jamo))
                return {make(p.initial, vowel_index(joined), 0)};
            return {};
        }
        // The final consonant moves on to start the next syllable (or the second half of a compound).
        const char32_t final_jamo = finals[static_cast<std::size_t>(p.final_index)];
        // Just the second half of a compound moves: 닭 and ㅏ give 달 and 가.
        if (const pair_rule* r = split(compound_finals, final_jamo))
            return {make(p.initial, p.vowel, index_of(finals, r->first)),
                    make(index_of(initials, r->second), vowel_index(jamo), 0)};
        // Every final that does not split is also an initial, so the lookup cannot return -1 here.
        return {make(p.initial, p.vowel, 0), make(index_of(initials, final_jamo), vowel_index(jamo), 0)};
    }
    if (is_vowel(last)) {
        if (char32_t joined = join(compound_vowels, last, jamo)) return {joined};
    }
    return {};
}

composer::typed composer::type(char32_t jamo, int room) {
    std::u32string out;
    if (composing()) {
        out = compose(syllable_.back(), jamo);
        // The finished syllable is repeated in front because the result replaces it in the text;
        // the bare jamo alone would erase it.
        if (out.empty()) out = syllable_ + jamo;  // it starts a new syllable after this one
    } else {
        out = {jamo};
    }
    // The count covers the whole replacement, including the syllable already on screen. With room
    // 1, 하 and ㄱ still fit as 학, but 하 and ㄸ need two places and are refused.
    if (room >= 0 && static_cast<int>(out.size()) > room) {
        // What comes first in `out` is settled: the syllable as it stays when the key's jamo start
        // the next one (학 + ㅏ keeps 하). Keeping only that leaves a beginning of the typed text.
        typed refused{room >= 1 && out.size() > 1 ? out.substr(0, 1) : syllable_, true};
        // Clearing comes after `refused` is built, which may copy syllable_.
        finish();
        return refused;
    }
    // Of two characters the first is settled; the second stays open for the next jamo.
    syllable_ = out.substr(out.size() - 1);
    return {out, false};
}

// Tense consonants such as ㄲ have no pair rule and stay a single key. Example: 왔 gives ㅇ, ㅗ, ㅏ, ㅆ,
// as ㅘ splits and ㅆ does not.
std::u32string keys_for(char32_t c) {
    auto vowel_keys = [](char32_t v) -> std::u32string {
        if (const pair_rule* r = split(compound_vowels, v)) return {r->first, r->second};
        return {v};
    };
    auto consonant_keys = [](char32_t f) -> std::u32string {
        if (const pair_rule* r = split(compound_finals, f)) return {r->first, r->second};
        return {f};
    };
    if (is_syllable(c)) {
        const parts p = parts_of(c);
        std::u32string keys{initials[static_cast<std::size_t>(p.initial)]};
        keys += vowel_keys(first_vowel + static_cast<char32_t>(p.vowel));
        if (p.final_index > 0) keys += consonant_keys(finals[static_cast<std::size_t>(p.final_index)]);
        return keys;
    }
    if (is_vowel(c)) return vowel_keys(c);
    if (is_consonant(c)) return consonant_keys(c);
    return {c};
}

}  // namespace hangul
