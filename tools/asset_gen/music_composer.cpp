/*
 * Synthesises two looping tunes from note tables written into the code. Each table gives a tempo
 * and, bar by bar, a chord, a bass root and a melody line. A compose function starts from a silent
 * buffer of the loop's full length, walks the bars and hands the buffer to the instrument voices
 * at times worked out in beats. Echo and levelling then run once over the finished mix, in that
 * order. Seeds count up from a fixed start, so the seeded voices get the same seeds on each run.
 */
#include "music_composer.h"

#include <array>
#include <cmath>
#include <vector>

#include "instruments.h"
#include "synth.h"

namespace asset_gen {

namespace {

constexpr int sample_rate = 44100;

struct Note {
    // Bars have four beats, so a note at 3.5 with length 0.5 ends exactly on the next bar line.
    float beat;    // from the start of its bar
    float length;  // beats
    int pitch;     // MIDI
};

using Bar = std::vector<Note>;
using Chord = std::array<int, 3>;

// The three lists run in parallel. The compose functions loop over the chords and use the same bar
// number, unchecked, for roots and melody, so a bar added to one list must be added to all three.
// Both songs hold 16 bars.
struct Song {
    float bpm;
    std::vector<Chord> chords;  // one per bar, voiced around middle C
    std::vector<int> roots;     // bass root per bar
    std::vector<Bar> melody;
};

// Whole samples per beat keep every bar on the sample grid, so the loop length is exact.
float beat_seconds(float bpm) {
    // At 100 bpm a beat is exactly 26460 samples, or 0.6 s. At 132 bpm it is 20045.45, rounded to
    // 20045, so that tune runs a hair faster than its stated tempo.
    const long samples = std::lround(60.f / bpm * static_cast<float>(sample_rate));
    return static_cast<float>(samples) / static_cast<float>(sample_rate);
}

Sound empty_loop(const Song& song) {
    // For the menu tune this is 0.6 s * 4 beats * 16 bars = 38.4 s.
    return silence(beat_seconds(song.bpm) * 4.f * static_cast<float>(song.chords.size()), sample_rate);
}

// F major, I-vi-IV-V and friends at an easy walking pace.
Song menu_song() {
    const Chord F{57, 60, 65}, Dm{57, 62, 65}, Bb{58, 62, 65}, C{55, 60, 64}, Am{57, 60, 64};
    Song s;
    s.bpm = 100.f;
    s.chords = {F, Dm, Bb, C, F, Am, Bb, C, Dm, Bb, F, C, Bb, C, F, F};
    s.roots = {41, 38, 46, 36, 41, 45, 46, 36, 38, 46, 41, 36, 46, 36, 41, 41};
    s.melody = {
        {{0, 1, 69}, {1, 1, 72}, {2, 2, 77}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 69}},
        {{0, 1, 70}, {1, 1, 74}, {2, 1, 77}, {3, 1, 74}},
        {{0, 2, 76}, {2, 1, 72}, {3, 1, 67}},
        {{0, 0.5f, 69}, {0.5f, 0.5f, 72}, {1, 1, 77}, {2, 1, 76}, {3, 1, 74}},
        {{0, 3, 72}, {3, 1, 69}},
        {{0, 1, 74}, {1, 1, 72}, {2, 1, 70}, {3, 1, 69}},
        {{0, 3, 67}},
        {{0, 1, 74}, {1, 1, 77}, {2, 2, 81}},
        {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 2, 74}},
        {{0, 1, 72}, {1, 1, 77}, {2, 1, 81}, {3, 1, 77}},
        {{0, 2, 79}, {2, 2, 76}},
        {{0, 1, 77}, {1, 1, 74}, {2, 1, 70}, {3, 1, 74}},
        {{0, 1, 76}, {1, 1, 79}, {2, 2, 84}},
        {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 2, 77}},
        {{0, 1, 72}, {1, 1, 69}, {2, 2, 65}},
    };
    return s;
}

// G major, I-V-vi-IV with a lift at the end, brisk.
Song game_song() {
    const Chord G{55, 59, 62}, D{54, 57, 62}, Em{55, 59, 64}, C{55, 60, 64};
    Song s;
    s.bpm = 132.f;
    s.chords = {G, D, Em, C, G, D, Em, C, G, D, Em, C, G, D, C, D};
    s.roots = {43, 38, 40, 36, 43, 38, 40, 36, 43, 38, 40, 36, 43, 38, 36, 38};
    s.melody = {
        {{0, 0.5f, 74}, {0.5f, 0.5f, 79}, {1, 0.5f, 78}, {1.5f, 0.5f, 79}, {2, 1, 83}, {3, 1, 79}},
        {{0, 1, 81}, {1, 0.5f, 78}, {1.5f, 0.5f, 74}, {2, 1.5f, 78}, {3.5f, 0.5f, 74}},
        {{0, 0.5f, 76}, {0.5f, 0.5f, 79}, {1, 0.5f, 83}, {1.5f, 0.5f, 79}, {2, 1, 76}, {3, 1, 79}},
        {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}},
        {{0, 0.5f, 71},
         {0.5f, 0.5f, 74},
         {1, 0.5f, 79},
         {1.5f, 0.5f, 74},
         {2, 0.5f, 71},
         {2.5f, 0.5f, 74},
         {3, 1, 79}},
        {{0, 1, 78}, {1, 1, 81}, {2, 2, 78}},
        {{0, 0.5f, 79}, {0.5f, 0.5f, 78}, {1, 0.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 76}, {3, 1, 71}},
        {{0, 1, 72}, {1, 1, 76}, {2, 2, 74}},
        {{0, 0.5f, 79},
         {0.5f, 0.5f, 79},
         {1, 0.5f, 83},
         {1.5f, 0.5f, 81},
         {2, 1, 79},
         {3, 0.5f, 78},
         {3.5f, 0.5f, 79}},
        {{0, 1, 81}, {1, 0.5f, 78}, {1.5f, 0.5f, 81}, {2, 2, 86}},
        {{0, 0.5f, 83}, {0.5f, 0.5f, 81}, {1, 0.5f, 79}, {1.5f, 0.5f, 76}, {2, 1, 79}, {3, 1, 83}},
        {{0, 1.5f, 84}, {1.5f, 0.5f, 83}, {2, 1, 81}, {3, 1, 79}},
        {{0, 1, 79}, {1, 0.5f, 74}, {1.5f, 0.5f, 79}, {2, 1, 83}, {3, 1, 81}},
        {{0, 1, 78}, {1, 1, 74}, {2, 1, 78}, {3, 1, 81}},
        {{0, 0.5f, 79}, {0.5f, 0.5f, 76}, {1, 0.5f, 79}, {1.5f, 0.5f, 84}, {2, 2, 79}},
        {{0, 1, 76}, {1, 1, 74}, {2, 1, 72}, {3, 1, 74}},
    };
    return s;
}

}  // namespace

Sound compose_menu_music() {
    const Song song = menu_song();
    Sound out = empty_loop(song);
    const float beat = beat_seconds(song.bpm);
    unsigned seed = 100;
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        // Worked out from the bar number instead of summed up, so rounding errors do not pile up
        // along the tune. Bar index 3 starts at 3 * 4 * 0.6 = 7.2 s.
        const float t0 = static_cast<float>(bar) * 4.f * beat;
        const Chord& ch = song.chords[bar];
        for (const int n : ch) {
            // The length stops 0.1 s short of the next chord's start.
            band::pad(out, t0, 4.f * beat - 0.1f, static_cast<float>(n), 0.05f);
        }
        // Broken chord on the keys: up and back down in eighths.
        const std::array<int, 8> order = {0, 1, 2, 1, 0, 1, 2, 1};
        for (std::size_t k = 0; k < order.size(); ++k) {
            // The top chord note, on the third and seventh eighths, jumps an octave: F major 57,
            // 60, 65 plays as 57, 60, 77, 60, twice per bar.
            const int n = ch[order[k]] + (k == 2 || k == 6 ? 12 : 0);
            band::keys(out, t0 + static_cast<float>(k) * 0.5f * beat, 0.45f * beat, static_cast<float>(n),
                       0.07f);
        }
        const float root = static_cast<float>(song.roots[bar]);
        // Root on beat one, the fifth above it on beat three and the octave on beat four: 41, 48,
        // 53 in an F bar.
        band::bass(out, t0, 1.8f * beat, root, 0.22f);
        band::bass(out, t0 + 2.f * beat, 0.9f * beat, root + 7.f, 0.18f);
        band::bass(out, t0 + 3.f * beat, 0.9f * beat, root + 12.f, 0.15f);
        for (const Note& n : song.melody[bar]) {
            // Notes get 92% of their written length, so repeated pitches stay apart.
            band::flute(out, t0 + n.beat * beat, n.length * beat * 0.92f, static_cast<float>(n.pitch), 0.2f);
        }
        band::kick(out, t0, 0.32f);
        band::kick(out, t0 + 2.f * beat, 0.24f);
        // Each hit takes its own seed. A bar uses ten, two snares and eight shakers, so the 16
        // bars run from 100 to 259.
        band::snare(out, t0 + beat, 0.05f, seed++);
        band::snare(out, t0 + 3.f * beat, 0.05f, seed++);
        for (int k = 0; k < 8; ++k) {
            band::shaker(out, t0 + static_cast<float>(k) * 0.5f * beat, k % 2 == 0 ? 0.035f : 0.05f, seed++);
        }
    }
    // The echo goes in before levelling, so that the final level takes it into account. Here 0.75
    // of a beat is 0.45 s.
    loop_echo(out, beat * 0.75f, 0.3f, 0.22f);
    normalise(out, 0.85f);
    return out;
}

Sound compose_game_music() {
    const Song song = game_song();
    Sound out = empty_loop(song);
    const float beat = beat_seconds(song.bpm);
    unsigned seed = 500;
    const std::size_t bars = song.chords.size();
    for (std::size_t bar = 0; bar < bars; ++bar) {
        const float t0 = static_cast<float>(bar) * 4.f * beat;
        const Chord& ch = song.chords[bar];
        for (const int n : ch) {
            band::pad(out, t0, 4.f * beat - 0.05f, static_cast<float>(n), 0.03f);
        }
        // Eighth-note arpeggio an octave up drives it along.
        const std::array<int, 8> order = {0, 1, 2, 1, 2, 0, 1, 2};
        for (std::size_t k = 0; k < order.size(); ++k) {
            band::pluck(out, t0 + static_cast<float>(k) * 0.5f * beat, static_cast<float>(ch[order[k]] + 12),
                        0.045f);
        }
        const float root = static_cast<float>(song.roots[bar]);
        for (int k = 0; k < 8; ++k) {
            // The fourth and eighth eighths leap an octave: a G bar plays 43, 43, 43, 55, twice.
            const float n = root + (k == 3 || k == 7 ? 12.f : 0.f);
            band::bass(out, t0 + static_cast<float>(k) * 0.5f * beat, 0.42f * beat, n, 0.2f);
        }
        for (const Note& n : song.melody[bar]) {
            band::lead(out, t0 + n.beat * beat, n.length * beat * 0.85f, static_cast<float>(n.pitch), 0.12f);
        }
        for (int k = 0; k < 4; ++k) {
            band::kick(out, t0 + static_cast<float>(k) * beat, k % 2 == 0 ? 0.42f : 0.3f);
        }
        band::snare(out, t0 + beat, 0.16f, seed++);
        band::snare(out, t0 + 3.f * beat, 0.16f, seed++);
        if (bar == bars - 1) {
            // A short fill leads back into the top of the loop.
            for (int k = 0; k < 4; ++k) {
                // Four hits a quarter of a beat apart, rising from 0.07 to 0.13. The first falls
                // together with the regular snare on beat four.
                band::snare(out, t0 + 3.f * beat + static_cast<float>(k) * 0.25f * beat,
                            0.07f + 0.02f * static_cast<float>(k), seed++);
            }
        }
        for (int k = 0; k < 8; ++k) {
            // Odd k are the off-beats and get the louder hat; only the bar's last eighth passes
            // true.
            band::hat(out, t0 + static_cast<float>(k) * 0.5f * beat, k % 2 == 1 ? 0.06f : 0.035f, k == 7,
                      seed++);
        }
    }
    loop_echo(out, beat * 0.5f, 0.25f, 0.15f);
    normalise(out, 0.85f);
    return out;
}

}  // namespace asset_gen
