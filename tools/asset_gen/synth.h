#pragma once

#include <cstdint>

#include "sound.h"

namespace asset_gen {

enum class Wave { sine, triangle, soft_square, saw, bell };

// Attack and decay in seconds, then the sustain level (0..1) while the gate is open, then a
// release of the given seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.f;
    float release = 0.05f;
};

// One pitched note. Its pitch glides exponentially from f0 to f1 over the gate length.
struct Voice {
    Wave wave = Wave::sine;
    float start = 0.f;    // seconds
    float length = 0.1f;  // gate, seconds; the release follows
    float f0 = 440.f;
    float f1 = 440.f;
    float gain = 0.5f;
    Envelope env;
    float vibrato_depth = 0.f;  // fraction of the pitch
    float vibrato_rate = 5.f;
    float lowpass = 0.f;  // Hz, 0 for none
};

// Filtered white noise: a low-pass whose cutoff glides from lp0 to lp1, then an optional high-pass.
struct Noise {
    float start = 0.f;
    float length = 0.1f;
    float gain = 0.5f;
    Envelope env;
    float lp0 = 8000.f;
    float lp1 = 8000.f;
    float highpass = 0.f;
    std::uint64_t seed = 1;
};

Sound silence(float seconds, int sample_rate);
// With wrap set, samples that run past the end continue at the start: the buffer is a loop.
void add(Sound& s, const Voice& v, bool wrap = false);
void add(Sound& s, const Noise& n, bool wrap = false);
float midi_hz(float note);
void normalise(Sound& s, float peak);
// Short fades at both ends so a one-shot never starts or stops with a click.
void fade_edges(Sound& s, float seconds);
// A simple feedback echo applied around the loop, for a little space in the music.
void loop_echo(Sound& s, float delay_seconds, float feedback, float mix);

}  // namespace asset_gen
