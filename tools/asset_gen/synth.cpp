/*
 * Renders pitched voices and filtered noise into a sample buffer and shapes the buffer as a whole.
 * silence fixes the length and sample rate; each add then sums one layer onto what is already
 * there, running source, filter, envelope and gain sample by sample. Nothing limits that sum, so
 * overlapping layers may pass 1 until normalise scales them. normalise and fade_edges therefore
 * belong after the last layer.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"
#include "prng.h"

namespace asset_gen {

namespace {

// Level at t seconds after the note starts, with the gate closing at gate. The decay covers all
// but e^-3 (about 5%) of the way to sustain in decay seconds: with attack 0.002, decay 0.03 and
// sustain 0, the level at 0.032 s is 0.05. The 1e-4 floors keep a zero decay or release from
// dividing by zero.
float envelope_at(const Envelope& e, float t, float gate) {
    auto held = [&e](float u) {
        if (u < e.attack) {
            return e.attack > 0.f ? u / e.attack : 1.f;
        }
        const float d = std::max(e.decay, 1e-4f);
        return e.sustain + (1.f - e.sustain) * std::exp(-(u - e.attack) / d * 3.f);
    };
    if (t < 0.f) {
        return 0.f;
    }
    if (t <= gate) {
        return held(t);
    }
    // The release starts from held(gate), the level actually reached, so a gate that closes during
    // the attack or decay causes no jump.
    const float r = std::max(e.release, 1e-4f);
    const float u = t - gate;
    if (u > r) {
        return 0.f;
    }
    // Linear tail to exact silence at the end of the release, so nothing is cut off.
    return held(gate) * std::exp(-u / r * 3.f) * (1.f - u / r);
}

// Correction for the saw's jump, non-zero only within one phase step dt of the wrap. It runs from
// -1 at phase 0 up to 0 at dt, and from 0 at 1 - dt up to 1 at the wrap. Subtracted from the raw
// saw, it makes both sides meet at 0, which softens the aliasing of a hard edge.
float poly_blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

// Expects phase in 0..1. dt, the phase advance per sample, matters only to the saw. The triangle
// goes from -1 at phase 0 to 1 at 0.5, and dividing by tanh(3) brings the soft square's peak back
// to 1.
float oscillator(Wave w, float phase, float dt) {
    switch (w) {
        case Wave::sine:
            return std::sin(2.f * pi * phase);
        case Wave::triangle:
            return 1.f - 4.f * std::fabs(phase - 0.5f);
        case Wave::soft_square:
            return std::tanh(3.f * std::sin(2.f * pi * phase)) / std::tanh(3.f);
        case Wave::saw:
            return 2.f * phase - 1.f - poly_blep(phase, dt);
        case Wave::bell:
            return std::sin(2.f * pi * phase);
    }
    return 0.f;
}

// Adds to the sample instead of replacing it, which is what lets layers mix. In a buffer of 100,
// index 103 lands on 3 with wrap and is dropped without. The index must not be negative.
void put(Sound& s, long index, float value, bool wrap) {
    const long n = static_cast<long>(s.samples.size());
    if (wrap) {
        index %= n;
    } else if (index >= n) {
        return;
    }
    s.samples[static_cast<std::size_t>(index)] += value;
}

}  // namespace

Sound silence(float seconds, int rate) {
    Sound s;
    s.sample_rate = rate;
    s.samples.assign(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))), 0.f);
    return s;
}

// Note 69 is 440 Hz and every 12 notes double it, so 72 gives about 523 Hz. Fractional notes work
// too.
float midi_hz(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

void add(Sound& s, const Voice& v, bool wrap) {
    const float sr = static_cast<float>(s.sample_rate);
    const long first = std::lround(v.start * sr);
    // The gate does not include the release, so the tail is rendered on top of length.
    const long count = std::lround((v.length + v.env.release) * sr);
    const float ratio = v.f1 / v.f0;
    // One-pole filter coefficient: 2200 Hz at 44100 gives about 0.27. A value of 1 makes y equal
    // x, so no filter needs no separate branch.
    const float lp = v.lowpass > 0.f ? 1.f - std::exp(-2.f * pi * v.lowpass / sr) : 1.f;
    // Bell partials (inharmonic, decaying faster as they rise) give the chimes their shimmer.
    constexpr int partials = 4;
    const float bell_ratio[partials] = {1.f, 2.76f, 5.4f, 8.93f};
    const float bell_gain[partials] = {1.f, 0.45f, 0.22f, 0.1f};
    const float bell_decay[partials] = {1.f, 2.2f, 4.f, 7.f};
    // Kept in double and wrapped to 0..1 on each sample, so rounding error stays small over long
    // notes.
    double phase[partials] = {0.0, 0.0, 0.0, 0.0};
    float bell_amp[partials];
    float bell_step[partials];
    for (int k = 0; k < partials; ++k) {
        bell_amp[k] = bell_gain[k];
        bell_step[k] = std::exp(-bell_decay[k] * 3.f / sr);
    }
    // The glide and the bell decays advance by a constant factor per sample instead of a
    // power per sample: the same curve, far cheaper.
    const long glide_samples = std::max(1L, std::lround(v.length * sr));
    // The glide_samples-th root of the ratio. From 300 to 1200 Hz over 0.5 s the ratio 4 is spread
    // over 22050 steps, passing 600 Hz halfway. f0 must be non-zero and f1 / f0 positive.
    const double glide_step = std::pow(static_cast<double>(ratio), 1.0 / static_cast<double>(glide_samples));
    double glide = 1.0;
    float y = 0.f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sr;
        float f = v.f0 * static_cast<float>(glide);
        // Stops at the end of the gate, so the release holds f1 instead of gliding on.
        if (i < glide_samples) {
            glide *= glide_step;
        }
        if (v.vibrato_depth > 0.f) {
            f *= 1.f + v.vibrato_depth * std::sin(2.f * pi * v.vibrato_rate * t);
        }
        const float env = envelope_at(v.env, t, v.length);
        float x = 0.f;
        if (v.wave == Wave::bell) {
            for (int k = 0; k < partials; ++k) {
                phase[k] += static_cast<double>(f * bell_ratio[k] / sr);
                phase[k] -= std::floor(phase[k]);
                x += bell_amp[k] * std::sin(2.f * pi * static_cast<float>(phase[k]));
                bell_amp[k] *= bell_step[k];
            }
        } else {
            phase[0] += static_cast<double>(f / sr);
            phase[0] -= std::floor(phase[0]);
            x = oscillator(v.wave, static_cast<float>(phase[0]), f / sr);
        }
        // Filtering before the envelope lets the envelope still bring the output to exact silence;
        // the other way round, the filter would ring on past it.
        y += lp * (x - y);
        put(s, first + i, y * env * v.gain, wrap);
    }
}

void add(Sound& s, const Noise& n, bool wrap) {
    const float sr = static_cast<float>(s.sample_rate);
    const long first = std::lround(n.start * sr);
    const long count = std::lround((n.length + n.env.release) * sr);
    const float hp = n.highpass > 0.f ? 1.f - std::exp(-2.f * pi * n.highpass / sr) : 0.f;
    Prng rng(n.seed);
    float lp_state = 0.f;
    float lp_state2 = 0.f;
    float hp_state = 0.f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sr;
        // The cutoff moves by equal ratios: from 3000 to 900 Hz it is about 1643 Hz halfway.
        // Capping the fraction at 1 holds lp1 through the release.
        const float cutoff = n.lp0 * std::pow(n.lp1 / n.lp0, std::min(t / std::max(n.length, 1e-4f), 1.f));
        const float a = 1.f - std::exp(-2.f * pi * std::min(cutoff, sr * 0.45f) / sr);
        const float white = rng.unit() * 2.f - 1.f;
        // Two poles for a gentler, less hissy top.
        lp_state += a * (white - lp_state);
        lp_state2 += a * (lp_state - lp_state2);
        float x = lp_state2;
        if (hp > 0.f) {
            // hp_state follows the slow part of the signal, and subtracting it leaves the high
            // part.
            hp_state += hp * (x - hp_state);
            x -= hp_state;
        }
        put(s, first + i, x * envelope_at(n.env, t, n.length) * n.gain, wrap);
    }
}

// Scales quiet sounds up as well as loud ones down. An all-zero or empty buffer is left alone,
// which avoids dividing by zero.
void normalise(Sound& s, float peak) {
    float m = 0.f;
    for (const float v : s.samples) {
        m = std::max(m, std::fabs(v));
    }
    if (m <= 0.f) {
        return;
    }
    const float k = peak / m;
    for (float& v : s.samples) {
        v *= k;
    }
}

void fade_edges(Sound& s, float seconds) {
    const auto n = static_cast<long>(s.samples.size());
    // Limiting the fade to half the buffer keeps the two ramps from overlapping in very short
    // sounds.
    const long f = std::min(n / 2, std::lround(seconds * static_cast<float>(s.sample_rate)));
    for (long i = 0; i < f; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(f);
        s.samples[static_cast<std::size_t>(i)] *= k;
        s.samples[static_cast<std::size_t>(n - 1 - i)] *= k;
    }
}

void loop_echo(Sound& s, float delay_seconds, float feedback, float mix) {
    const std::size_t n = s.samples.size();
    const auto d = static_cast<std::size_t>(std::lround(delay_seconds * static_cast<float>(s.sample_rate)));
    if (d == 0 || d >= n) {
        return;
    }
    // Run the echo line around the loop a few times so its tail is already in steady state
    // where the loop restarts; then only the echo is mixed onto the dry loop.
    std::vector<float> line(n, 0.f);
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n before subtracting d keeps the unsigned index from going below zero: with n
            // = 10, d = 3 and i = 1, j is 8. The first d samples thus read the end of the loop,
            // which the previous pass filled.
            const std::size_t j = (i + n - d) % n;
            line[i] = s.samples[j] + line[j] * feedback;
        }
    }
    // Darker repeats sit behind the dry sound; the filter runs round once first so its state
    // at the loop point is the one the end of the loop leaves.
    std::vector<float> wet(n, 0.f);
    float y = 0.f;
    const float a = 1.f - std::exp(-2.f * pi * 2500.f / static_cast<float>(s.sample_rate));
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            y += a * (line[i] - y);
            wet[i] = y;
        }
    }
    // The mix comes last because the echo passes read s.samples as the dry signal.
    for (std::size_t i = 0; i < n; ++i) {
        s.samples[i] += wet[i] * mix;
    }
}

}  // namespace asset_gen
