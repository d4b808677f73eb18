/*
 * Builds the sounds of a small band by adding one or two layers, or three for keys, to the
 * caller's Sound. Pitched parts turn the note into a frequency with midi_hz and stack voices on
 * it, beside it or an octave above; drums use fixed frequencies and seeded noise. Side layers take
 * a fraction of gain, so that one number scales a whole part. Nothing is kept here between calls.
 */
#include "instruments.h"

#include "synth.h"

namespace asset_gen::band {

void keys(Sound& s, float at, float length, float note, float gain) {
    const float f = midi_hz(note);
    add(s, Voice{Wave::sine, at, length, f, f, gain, Envelope{0.006f, 0.6f, 0.25f, 0.4f}}, true);
    add(s,
        Voice{Wave::sine, at, length, f * 2.f, f * 2.f, gain * 0.22f, Envelope{0.004f, 0.25f, 0.05f, 0.3f}},
        true);
    // The factor 1.003 makes this layer beat slowly against the first: for note 69, 441.32 Hz
    // against 440 Hz gives about 1.3 beats a second.
    add(s,
        Voice{Wave::triangle, at, length, f * 1.003f, f * 1.003f, gain * 0.18f,
              Envelope{0.01f, 0.5f, 0.2f, 0.4f}},
        true);
}

void pad(Sound& s, float at, float length, float note, float gain) {
    const float f = midi_hz(note);
    // Two voices sit either side of the true pitch, 438.68 and 441.32 Hz for note 69. Half gain
    // each keeps their sum near gain.
    for (const float detune : {0.997f, 1.003f}) {
        add(s,
            Voice{Wave::triangle, at, length, f * detune, f * detune, gain * 0.5f,
                  Envelope{0.35f, 1.f, 0.8f, 0.6f}, 0.003f, 4.5f, 1800.f},
            true);
    }
}

// Takes no length because both layers are fixed and short, so a slower tune leaves gaps rather
// than longer notes.
void pluck(Sound& s, float at, float note, float gain) {
    const float f = midi_hz(note);
    add(s, Voice{Wave::saw, at, 0.08f, f, f, gain, Envelope{0.002f, 0.12f, 0.f, 0.12f}, 0.f, 5.f, 2600.f},
        true);
    add(s, Voice{Wave::sine, at, 0.1f, f * 2.f, f * 2.f, gain * 0.3f, Envelope{0.002f, 0.08f, 0.f, 0.08f}},
        true);
}

void bass(Sound& s, float at, float length, float note, float gain) {
    const float f = midi_hz(note);
    add(s, Voice{Wave::sine, at, length, f, f, gain, Envelope{0.004f, 0.3f, 0.6f, 0.08f}}, true);
    add(s,
        Voice{Wave::triangle, at, length, f * 2.f, f * 2.f, gain * 0.25f,
              Envelope{0.004f, 0.15f, 0.2f, 0.06f}, 0.f, 5.f, 900.f},
        true);
}

void lead(Sound& s, float at, float length, float note, float gain) {
    const float f = midi_hz(note);
    add(s,
        Voice{Wave::soft_square, at, length, f, f, gain, Envelope{0.01f, 0.2f, 0.6f, 0.12f}, 0.006f, 5.5f,
              3200.f},
        true);
    add(s, Voice{Wave::sine, at, length, f * 2.f, f * 2.f, gain * 0.15f, Envelope{0.01f, 0.2f, 0.4f, 0.12f}},
        true);
}

void flute(Sound& s, float at, float length, float note, float gain) {
    const float f = midi_hz(note);
    add(s, Voice{Wave::sine, at, length, f, f, gain, Envelope{0.04f, 0.3f, 0.75f, 0.2f}, 0.008f, 5.f}, true);
    add(s,
        Voice{Wave::triangle, at, length, f, f, gain * 0.25f, Envelope{0.05f, 0.3f, 0.6f, 0.2f}, 0.008f, 5.f,
              2400.f},
        true);
}

void kick(Sound& s, float at, float gain) {
    // The two frequencies differ here, 130 and 45 Hz, where the pitched parts pass the same one
    // twice.
    add(s, Voice{Wave::sine, at, 0.16f, 130.f, 45.f, gain, Envelope{0.002f, 0.12f, 0.3f, 0.1f}}, true);
    // The seed is fixed at 11, so kicks share one noise; snare, hat and shaker let the caller vary
    // theirs.
    add(s, Noise{at, 0.01f, gain * 0.25f, Envelope{0.001f, 0.008f, 0.f, 0.01f}, 3000.f, 1500.f, 0.f, 11},
        true);
}

void snare(Sound& s, float at, float gain, unsigned seed) {
    add(s, Noise{at, 0.1f, gain, Envelope{0.002f, 0.07f, 0.f, 0.08f}, 6000.f, 3000.f, 900.f, seed}, true);
    add(s, Voice{Wave::triangle, at, 0.05f, 220.f, 170.f, gain * 0.5f, Envelope{0.002f, 0.05f, 0.f, 0.05f}},
        true);
}

void hat(Sound& s, float at, float gain, bool open, unsigned seed) {
    // The envelope times below are derived from this length: 0.6 of it is 0.072 s when open and
    // 0.015 s when closed.
    const float len = open ? 0.12f : 0.025f;
    add(s, Noise{at, len, gain, Envelope{0.001f, len * 0.6f, 0.f, len}, 12000.f, 12000.f, 6500.f, seed},
        true);
}

void shaker(Sound& s, float at, float gain, unsigned seed) {
    add(s, Noise{at, 0.04f, gain, Envelope{0.012f, 0.03f, 0.f, 0.03f}, 9000.f, 7000.f, 4000.f, seed}, true);
}

}  // namespace asset_gen::band
