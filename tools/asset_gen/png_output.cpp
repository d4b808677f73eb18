/*
 * Encodes a canvas to PNG in memory with stb_image_write, then writes the bytes to disk through a
 * C++ stream.
 */
#include "png_output.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wconversion"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <fstream>
#include <vector>

namespace asset_gen {

namespace {

// stb hands back the context pointer it was given, here the vector in write_png. Appending keeps
// the bytes in order even if they come in several calls.
void append_bytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool write_png(const std::filesystem::path& file, const Canvas& canvas) {
    const std::vector<std::uint8_t> pixels = canvas.rgba8();
    std::vector<unsigned char> encoded;
    const int ok = stbi_write_png_to_func(append_bytes, &encoded, canvas.width(), canvas.height(), 4,
                                          pixels.data(), canvas.width() * 4);
    if (ok == 0) {
        return false;
    }
    // The file is opened only after encoding has worked, so a failed encode leaves an existing
    // file as it was. If opening fails, the write does nothing and the stream tests false.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    return static_cast<bool>(out);
}

}  // namespace asset_gen
