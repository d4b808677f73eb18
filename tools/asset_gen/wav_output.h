#pragma once

#include <filesystem>

#include "sound.h"

namespace asset_gen {

// Writes 16-bit PCM mono WAV; samples beyond -1..1 are clamped. False when the file cannot be written.
bool write_wav(const std::filesystem::path& file, const Sound& sound);

}  // namespace asset_gen
