/*
 * Builds a complete WAV image in memory, header first and samples after it, then writes it to disk
 * in one call. Two helpers append the numbers low byte first, as RIFF requires, whatever the byte
 * order of the machine. Sizes are worked out from the sample count before anything is appended.
 */
#include "wav_output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace asset_gen {

namespace {

void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    }
}

void put_u16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFFu));
    out.push_back(static_cast<char>((v >> 8) & 0xFFu));
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const Sound& sound) {
    const auto frames = static_cast<std::uint32_t>(sound.samples.size());
    const std::uint32_t data_bytes = frames * 2u;
    const auto rate = static_cast<std::uint32_t>(sound.sample_rate);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // This size excludes the first 8 bytes, so the 44-byte header counts as 36.
    put_u32(out, 36u + data_bytes);
    out += "WAVEfmt ";
    put_u32(out, 16u);        // fmt chunk size
    put_u16(out, 1u);         // PCM
    put_u16(out, 1u);         // mono
    put_u32(out, rate);       // sample rate
    put_u32(out, rate * 2u);  // byte rate
    put_u16(out, 2u);         // block align
    put_u16(out, 16u);        // bits per sample
    out += "data";
    put_u32(out, data_bytes);
    for (const float s : sound.samples) {
        // Clamping first keeps the result within 16 bits: 0.5 gives 16383.5 and rounds to 16384,
        // while -1 gives -32767.
        const long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Text mode could expand newline bytes inside the samples on some platforms.
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace asset_gen
