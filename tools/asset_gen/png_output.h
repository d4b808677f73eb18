#pragma once

#include <filesystem>

#include "canvas.h"

namespace asset_gen {

// Writes the canvas as an 8-bit RGBA PNG; false when the file cannot be written.
bool write_png(const std::filesystem::path& file, const Canvas& canvas);

}  // namespace asset_gen
