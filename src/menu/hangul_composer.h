#pragma once
// Korean typing on the two-set layout: jamo typed one by one are composed into precomposed Hangul
// syllables (U+AC00..U+D7A3), the way Korean players expect a keyboard to write.
//
// A syllable is (initial * 21 + vowel) * 28 + final, offset by U+AC00; the compatibility jamo on the
// keys (U+3131..U+3163) map onto those three indices. Composition only ever looks at the last
// character already written, so it needs no state of its own.
#include <string>
#include <vector>

namespace hangul {

// True for a compatibility jamo (a key of the Korean layout).
bool is_jamo(char32_t c);
bool is_syllable(char32_t c);

// What the text's last character becomes when `jamo` is typed after it: one to two characters that
// replace it. An empty answer means nothing composes, and the jamo is simply appended.
std::u32string compose(char32_t last, char32_t jamo);

// The keys that type `c` on the Korean layout, in order: a syllable splits into its jamo and every
// compound vowel or final into its two keys. Any other character answers itself.
std::u32string keys_for(char32_t c);

}  // namespace hangul
