#pragma once
// Korean typing on the two-set layout: jamo typed one by one are composed into precomposed Hangul
// syllables (U+AC00..U+D7A3), the way Korean players expect a keyboard to write.
//
// A syllable is (initial * 21 + vowel) * 28 + final, offset by U+AC00; the compatibility jamo on the
// keys (U+3131..U+3163) map onto those three indices. Like a real Korean keyboard, a jamo joins only
// the syllable it is typing (`composer`): text it did not just compose is never rewritten.
#include <string>
#include <vector>

namespace hangul {

// True for a compatibility jamo (a key of the Korean layout).
bool is_jamo(char32_t c);
bool is_syllable(char32_t c);

// What the text's last character becomes when `jamo` is typed after it: one to two characters that
// replace it. An empty answer means nothing composes, and the jamo is simply appended.
std::u32string compose(char32_t last, char32_t jamo);

// The syllable being typed and what each further jamo makes of it. The text's length limit is kept
// so that the text always stays a beginning of what was typed: a key that does not fit is refused,
// and a final consonant that a vowel would carry on into a new syllable is taken back with it.
class composer {
  public:
    struct typed {
        std::u32string text;  // replaces the syllable being typed at the text's end (or is appended)
        bool refused = false;
    };

    // `room`: how many characters the syllable being typed and whatever follows it may take, or a
    // negative number for no limit. Ends the syllable when the key is refused.
    typed type(char32_t jamo, int room);
    // The syllable is done: the next jamo starts a new one.
    void finish() { syllable_.clear(); }
    bool composing() const { return !syllable_.empty(); }

  private:
    std::u32string syllable_;  // the text's last character while it is being typed, else empty
};

// The keys that type `c` on the Korean layout, in order: a syllable splits into its jamo and every
// compound vowel or final into its two keys. Any other character answers itself.
std::u32string keys_for(char32_t c);

}  // namespace hangul
