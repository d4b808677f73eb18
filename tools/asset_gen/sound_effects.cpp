/*
 * Builds short one-shot sounds from a few synthesised tones and noise bursts, picked by cue
 * number. Each effect starts from a silent buffer, mixes its layers in with add and passes the sum
 * through finish, which sets the level and fades the ends. The buffer must cover the latest start
 * + length + release, because add drops whatever runs past the end. Layer gains matter only
 * relative to each other, since finish rescales the sum. Every noise seed here equals the cue
 * number of its effect.
 */
#include "sound_effects.h"

#include <initializer_list>

#include "synth.h"

namespace asset_gen {

namespace {

constexpr int rate = 44100;

// Works on its own copy: scales the loudest sample to peak, then fades 3 ms (132 samples at 44100
// Hz) at each end. The fade comes second and can only lower samples, so peak stays an upper bound.
// The peaks passed here run from 0.45 to 0.8, below full scale.
Sound finish(Sound s, float peak) {
    normalise(s, peak);
    fade_edges(s, 0.003f);
    return s;
}

// Starts one bell per note, step seconds apart. The last begins at (count - 1) * step and lasts
// 0.05 + ring, so step must be at least 0.05 to keep it in the buffer: five notes at step 0.07 and
// ring 0.6 end at 0.93 s of 0.95 s. The result is not normalised yet, so a caller can mix in more
// before finish.
Sound chime(const std::initializer_list<float>& notes, float step, float ring, float gain) {
    Sound s = silence(step * static_cast<float>(notes.size()) + ring, rate);
    float t = 0.f;
    for (const float n : notes) {
        const float f = midi_hz(n);
        add(s, Voice{Wave::bell, t, 0.05f, f, f, gain, Envelope{0.002f, ring * 0.5f, 0.f, ring}});
        t += step;
    }
    return s;
}

Sound click() {
    Sound s = silence(0.08f, rate);
    add(s, Voice{Wave::sine, 0, 0.04f, 1000, 1400, 0.8f, Envelope{0.002f, 0.03f, 0.f, 0.03f}});
    add(s, Voice{Wave::triangle, 0, 0.02f, 2000, 2200, 0.15f, Envelope{0.001f, 0.015f, 0.f, 0.02f}});
    return finish(s, 0.6f);
}

Sound back_or_flap() {
    Sound s = silence(0.16f, rate);
    add(s, Voice{Wave::sine, 0, 0.1f, 720, 380, 0.8f, Envelope{0.004f, 0.08f, 0.2f, 0.05f}});
    add(s, Noise{0, 0.08f, 0.25f, Envelope{0.01f, 0.05f, 0.f, 0.04f}, 3000, 900, 300, 3});
    return finish(s, 0.6f);
}

Sound fanfare() {
    Sound s = silence(1.4f, rate);
    const float notes[] = {67, 72, 76};
    // Notes start 0.12 s apart but sound for 0.1 + 0.06 s, so neighbours overlap by 0.04 s. The
    // 0.f and 5.f only fill the vibrato fields, because the initialiser is positional and the
    // low-pass comes last.
    for (int i = 0; i < 3; ++i) {
        const float f = midi_hz(notes[i]);
        add(s, Voice{Wave::saw, static_cast<float>(i) * 0.12f, 0.1f, f, f, 0.35f,
                     Envelope{0.01f, 0.1f, 0.5f, 0.06f}, 0.f, 5.f, 2200.f});
    }
    // The held chord starts at 0.38 s; its 0.7 s gate and 0.3 s release end at 1.38 s, just inside
    // the 1.4 s buffer.
    for (const float n : {72.f, 76.f, 79.f, 84.f}) {
        const float f = midi_hz(n);
        add(s, Voice{Wave::saw, 0.38f, 0.7f, f, f, 0.22f, Envelope{0.02f, 0.3f, 0.6f, 0.3f}, 0.006f, 5.f,
                     2600.f});
        add(s, Voice{Wave::sine, 0.38f, 0.7f, f, f, 0.15f, Envelope{0.02f, 0.3f, 0.6f, 0.3f}});
    }
    add(s, Noise{0.38f, 0.3f, 0.08f, Envelope{0.005f, 0.2f, 0.f, 0.2f}, 9000, 5000, 3000, 4});
    return finish(s, 0.75f);
}

Sound level_up() {
    Sound s = chime({72, 76, 79, 84, 88}, 0.07f, 0.6f, 0.5f);
    // i % 3 steps through notes 96, 100 and 104 twice. The last starts at 0.6 s and is over by
    // 0.73 s, within the 0.95 s the chime allotted.
    for (int i = 0; i < 6; ++i) {
        const float f = midi_hz(96.f + static_cast<float>(i % 3) * 4.f);
        add(s, Voice{Wave::sine, 0.35f + static_cast<float>(i) * 0.05f, 0.03f, f, f, 0.08f,
                     Envelope{0.002f, 0.08f, 0.f, 0.1f}});
    }
    return finish(s, 0.75f);
}

Sound chest_burst() {
    Sound s = silence(1.25f, rate);
    add(s, Noise{0, 0.35f, 0.6f, Envelope{0.05f, 0.2f, 0.2f, 0.25f}, 600, 7000, 200, 6});
    // The low thump enters at 0.28 s, while the noise is still opening up, and the bells follow at
    // 0.3 s.
    add(s, Voice{Wave::sine, 0.28f, 0.12f, 110, 50, 0.6f, Envelope{0.003f, 0.1f, 0.f, 0.1f}});
    for (const float n : {84.f, 88.f, 91.f}) {
        const float f = midi_hz(n);
        add(s, Voice{Wave::bell, 0.3f, 0.05f, f, f, 0.3f, Envelope{0.002f, 0.5f, 0.f, 0.8f}});
    }
    return finish(s, 0.75f);
}

Sound coin_sparkle() {
    return finish(chime({83, 88}, 0.08f, 0.35f, 0.5f), 0.7f);
}

Sound rising_power() {
    Sound s = silence(0.62f, rate);
    add(s, Voice{Wave::triangle, 0, 0.5f, 300, 1200, 0.5f, Envelope{0.02f, 0.4f, 0.8f, 0.1f}, 0.03f, 14.f});
    // Runs at twice the triangle's pitch throughout, apart from the vibrato, which only the
    // triangle has.
    add(s, Voice{Wave::sine, 0, 0.5f, 600, 2400, 0.2f, Envelope{0.05f, 0.4f, 0.6f, 0.1f}});
    return finish(s, 0.65f);
}

Sound soft_blip() {
    Sound s = silence(0.08f, rate);
    add(s, Voice{Wave::sine, 0, 0.05f, 660, 660, 0.6f, Envelope{0.004f, 0.04f, 0.f, 0.03f}});
    return finish(s, 0.45f);
}

Sound thud() {
    Sound s = silence(0.26f, rate);
    add(s, Voice{Wave::sine, 0, 0.16f, 150, 50, 0.8f, Envelope{0.002f, 0.1f, 0.f, 0.08f}});
    // A high-pass of 0 skips that filter, so the low end of the noise stays in to support the
    // falling sine.
    add(s, Noise{0, 0.05f, 0.35f, Envelope{0.001f, 0.04f, 0.f, 0.04f}, 1200, 300, 0, 10});
    return finish(s, 0.75f);
}

Sound bomb() {
    Sound s = silence(0.95f, rate);
    add(s, Noise{0, 0.7f, 0.8f, Envelope{0.002f, 0.25f, 0.1f, 0.2f}, 3500, 180, 0, 11});
    add(s, Voice{Wave::sine, 0, 0.5f, 90, 30, 0.7f, Envelope{0.002f, 0.3f, 0.f, 0.2f}});
    return finish(s, 0.8f);
}

Sound good_pling() {
    Sound s = silence(0.34f, rate);
    add(s, Voice{Wave::sine, 0, 0.04f, 600, 900, 0.35f, Envelope{0.002f, 0.03f, 0.f, 0.02f}});
    add(s, Voice{Wave::bell, 0.03f, 0.05f, 1320, 1320, 0.5f, Envelope{0.002f, 0.15f, 0.f, 0.25f}});
    return finish(s, 0.7f);
}

Sound balloon_pop() {
    Sound s = silence(0.12f, rate);
    add(s, Noise{0, 0.03f, 0.8f, Envelope{0.001f, 0.02f, 0.f, 0.03f}, 5000, 2000, 600, 13});
    add(s, Voice{Wave::sine, 0, 0.03f, 500, 150, 0.5f, Envelope{0.001f, 0.02f, 0.f, 0.03f}});
    return finish(s, 0.7f);
}

Sound bonk() {
    Sound s = silence(0.34f, rate);
    add(s, Voice{Wave::triangle, 0, 0.09f, midi_hz(64), midi_hz(62), 0.6f,
                 Envelope{0.003f, 0.06f, 0.3f, 0.04f}, 0.f, 5.f, 1500.f});
    // The lower second note starts at 0.12 s, 10 ms before the first one's release ends at 0.13 s,
    // so there is no gap between them.
    add(s, Voice{Wave::triangle, 0.12f, 0.14f, midi_hz(60), midi_hz(57), 0.6f,
                 Envelope{0.003f, 0.08f, 0.3f, 0.06f}, 0.f, 5.f, 1500.f});
    add(s, Noise{0, 0.02f, 0.2f, Envelope{0.001f, 0.01f, 0.f, 0.02f}, 2500, 1500, 400, 14});
    return finish(s, 0.65f);
}

Sound planet_hit() {
    Sound s = silence(0.65f, rate);
    add(s, Noise{0, 0.45f, 0.7f, Envelope{0.003f, 0.2f, 0.2f, 0.15f}, 900, 120, 0, 15});
    add(s, Voice{Wave::sine, 0, 0.4f, 75, 38, 0.8f, Envelope{0.003f, 0.25f, 0.f, 0.15f}});
    return finish(s, 0.8f);
}

Sound shield_up() {
    Sound s = silence(0.65f, rate);
    // Each d scales the whole glide, and the gain falls as 0.25 / d so higher layers stay quieter.
    // At 2.01 the layer runs from 964.8 to 1929.6 Hz, slightly off the exact octave.
    for (const float d : {1.f, 1.5f, 2.01f}) {
        add(s, Voice{Wave::sine, 0, 0.45f, 480 * d, 960 * d, 0.25f / d, Envelope{0.04f, 0.3f, 0.5f, 0.15f},
                     0.02f, 9.f});
    }
    return finish(s, 0.65f);
}

Sound swish() {
    Sound s = silence(0.17f, rate);
    // The low-pass opens from 1500 to 5000 Hz above a fixed 700 Hz high-pass, so the band widens
    // upwards as it plays.
    add(s, Noise{0, 0.12f, 0.8f, Envelope{0.02f, 0.06f, 0.2f, 0.04f}, 1500, 5000, 700, 17});
    return finish(s, 0.6f);
}

Sound stretch() {
    Sound s = silence(0.38f, rate);
    add(s, Voice{Wave::soft_square, 0, 0.3f, 140, 290, 0.4f, Envelope{0.03f, 0.3f, 0.7f, 0.06f}, 0.04f, 22.f,
                 900.f});
    add(s, Noise{0, 0.3f, 0.08f, Envelope{0.05f, 0.2f, 0.5f, 0.05f}, 2500, 3500, 1200, 18});
    return finish(s, 0.55f);
}

Sound crack() {
    Sound s = silence(0.11f, rate);
    add(s, Noise{0, 0.02f, 0.9f, Envelope{0.001f, 0.015f, 0.f, 0.04f}, 8000, 2500, 1500, 19});
    add(s, Voice{Wave::triangle, 0, 0.02f, 900, 500, 0.4f, Envelope{0.001f, 0.015f, 0.f, 0.02f}});
    return finish(s, 0.65f);
}

Sound laser() {
    Sound s = silence(0.2f, rate);
    add(s, Voice{Wave::soft_square, 0, 0.14f, 1600, 300, 0.5f, Envelope{0.002f, 0.1f, 0.3f, 0.04f}, 0.f, 5.f,
                 4000.f});
    return finish(s, 0.55f);
}

Sound defeat() {
    Sound s = silence(0.62f, rate);
    add(s, Voice{Wave::triangle, 0, 0.5f, 620, 150, 0.6f, Envelope{0.005f, 0.3f, 0.6f, 0.1f}, 0.04f, 9.f,
                 2500.f});
    add(s, Noise{0, 0.06f, 0.15f, Envelope{0.002f, 0.04f, 0.f, 0.05f}, 2000, 800, 200, 21});
    return finish(s, 0.65f);
}

Sound boing() {
    Sound s = silence(0.27f, rate);
    add(s, Voice{Wave::sine, 0, 0.18f, 240, 720, 0.6f, Envelope{0.003f, 0.15f, 0.4f, 0.08f}, 0.05f, 18.f});
    add(s, Voice{Wave::triangle, 0, 0.18f, 480, 1440, 0.12f, Envelope{0.003f, 0.1f, 0.2f, 0.06f}});
    return finish(s, 0.6f);
}

}  // namespace

// Synthesises the effect afresh on each call. Cue 22 has no case of its own: it reaches boing
// through default, as does any number outside 2..21, so a new cue needs its own case.
Sound sound_effect(int cue) {
    switch (cue) {
        case 2:
            return click();
        case 3:
            return back_or_flap();
        case 4:
            return fanfare();
        case 5:
            return level_up();
        case 6:
            return chest_burst();
        case 7:
            return coin_sparkle();
        case 8:
            return rising_power();
        case 9:
            return soft_blip();
        case 10:
            return thud();
        case 11:
            return bomb();
        case 12:
            return good_pling();
        case 13:
            return balloon_pop();
        case 14:
            return bonk();
        case 15:
            return planet_hit();
        case 16:
            return shield_up();
        case 17:
            return swish();
        case 18:
            return stretch();
        case 19:
            return crack();
        case 20:
            return laser();
        case 21:
            return defeat();
        default:
            return boing();
    }
}

}  // namespace asset_gen
