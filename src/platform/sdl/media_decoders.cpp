#include "platform/sdl/media_decoders.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/log.h"

namespace platform {

namespace {
std::string slice_file_of(const std::string& picture_file) {
    const auto dot = picture_file.rfind('.');
    return (dot == std::string::npos ? picture_file : picture_file.substr(0, dot)) + ".slice.json";
}

// The interface kit's stretchable frames keep their curves inside 32 pixels of each edge.
bool is_kit_frame(const std::string& picture_file) {
    const std::filesystem::path p(picture_file);
    if (p.parent_path().filename() != "UI") return false;
    const std::string name = p.stem().string();
    for (const char* prefix : {"Panel", "Button", "Input_field", "Key", "Language_button", "Progress_"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

void kit_borders(engine::picture_header& h) {
    // Capped so that at least a two-pixel middle is left to stretch.
    const int across = std::clamp((h.width - 2) / 2, 0, 32), down = std::clamp((h.height - 2) / 2, 0, 32);
    h.border[0] = h.border[2] = across;
    h.border[1] = h.border[3] = down;
}

// The sidecar is outside input like any asset: a damaged one leaves the picture unsliced, and its
// problem is told (a warning, not a failure).
void read_borders(const std::string& picture_file, engine::picture_header& h) {
    std::ifstream in(slice_file_of(picture_file), std::ios::binary);
    if (!in) {
        if (is_kit_frame(picture_file)) kit_borders(h);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    const auto* border = doc.is_object() && doc.contains("border") ? &doc["border"] : nullptr;
    if (!border || !border->is_array() || border->size() != 4) {
        engine::log::warning("Error Load File " + slice_file_of(picture_file) +
                             ": no border of four numbers");
        return;
    }
    const int limits[4] = {h.width, h.height, h.width, h.height};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& v = (*border)[i];
        const double n = v.is_number() ? v.get<double>() : 0.0;
        // Clamped as a double first: a huge or NaN number must not reach the int conversion.
        h.border[i] = n >= 0 ? static_cast<int>(std::min(n, static_cast<double>(limits[i]))) : 0;
    }
}

std::uint32_t big_endian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A picture this large is no asset of ours, and its pixels would not fit a phone's memory.
constexpr std::uint32_t largest_side = 8192;
}  // namespace

std::optional<engine::picture_header> read_picture_header(const std::string& file) {
    // The signature, then the first chunk, which must be the header: length, "IHDR", width, height.
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const bool png = in.gcount() == sizeof head && std::memcmp(head, signature, 8) == 0 &&
                     std::memcmp(head + 12, "IHDR", 4) == 0;
    const std::uint32_t width = png ? big_endian(head + 16) : 0, height = png ? big_endian(head + 20) : 0;
    if (!png || width == 0 || height == 0 || width > largest_side || height > largest_side) {
        engine::log::error("Error Load File " + file +
                           (png ? ": a picture of no size or too large" : ": not a PNG file"));
        return std::nullopt;
    }
    engine::picture_header h;
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);
    read_borders(file, h);
    return h;
}

engine::pixel_data decode_picture_pixels(const std::string& file, int width, int height, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "Error Load File " + file + ": " + IMG_GetError();
        return nullptr;
    }
    std::shared_ptr<SDL_Surface> surface(loaded, SDL_FreeSurface);
    if (loaded->w != width || loaded->h != height) {
        error = "Error Load File " + file + ": its pixels are not the size its header says";
        return nullptr;
    }
    const int row = width * 4;
    // A straight RGBA picture (what the asset generator writes) is kept in the surface it was
    // decoded into; any other layout is converted once, into a buffer that is not cleared first.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && loaded->pitch == row && !SDL_MUSTLOCK(loaded))
        return engine::pixel_data(surface, static_cast<const std::uint8_t*>(loaded->pixels));
    std::shared_ptr<std::uint8_t[]> converted(std::make_unique_for_overwrite<std::uint8_t[]>(
        static_cast<std::size_t>(row) * static_cast<std::size_t>(height)));
    if (SDL_ConvertPixels(width, height, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, converted.get(), row) != 0) {
        error = "Error Load File " + file + ": " + SDL_GetError();
        return nullptr;
    }
    return engine::pixel_data(converted, converted.get());
}

std::shared_ptr<engine::sound_clip> decode_sound(const std::string& file) {
    SDL_AudioSpec wav_format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav_format, &data, &length)) {
        engine::log::error("Error Load File " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    const int needed = SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq,
                                         AUDIO_S16SYS, wav_format.channels, wav_format.freq);
    std::vector<Uint8> bytes;
    if (needed < 0) {
        SDL_FreeWAV(data);
        engine::log::error("Error Load File " + file + ": " + SDL_GetError());
        return nullptr;
    }
    if (needed == 0) {
        bytes.assign(data, data + length);
    } else {
        bytes.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(bytes.data(), data, length);
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        SDL_ConvertAudio(&cvt);
        bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    SDL_FreeWAV(data);
    auto clip = std::make_shared<engine::sound_clip>();
    clip->path = file;
    clip->sample_rate = wav_format.freq;
    clip->channels = wav_format.channels;
    clip->samples.resize(bytes.size() / 2);
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * 2);
    return clip;
}

engine::resources::picture_codec picture_codec() {
    // A worker is no thread of SDL's: the error text SDL kept for it would outlive the thread.
    return {read_picture_header, decode_picture_pixels, SDL_TLSCleanup};
}

void install_media_decoders(engine::resources& resources) {
    // SDL_image sets itself up on its first PNG: done here, on the main thread, before any worker
    // decodes one.
    IMG_Init(IMG_INIT_PNG);
    resources.set_picture_codec(picture_codec());
    resources.set_sound_decoder(decode_sound);
}

}  // namespace platform
